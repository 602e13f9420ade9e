/*
 * Reads comma-separated text into rows in one pass, with a flag for being inside quotes, and
 * quotes single cells for writing.
 */
#include "tools/wright/Csv.h"

namespace wright {

std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  // Set by a row's first character and cleared at its end, so "a,b" without a line end still gives
  // a row, while a final line end adds none.
  bool quoted = false, any = false;
  int line = 1, opened = 1;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has no specified content, so it is cleared before reuse.
    cell.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        cell += c;
      }
      continue;
    }
    any = true;
    if (c == '"') {
      quoted = true;
      opened = line;
    } else if (c == ',') {
      endCell();
    } else if (c == '\n' || c == '\r') {
      // CR LF counts as one line end; a lone CR ends a row too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endCell();
      rows.push_back(std::move(row));
      row.clear();
      any = false;
      ++line;
    } else {
      cell += c;
    }
  }
  if (quoted) {
    error = "a quoted cell is not closed (from line " + std::to_string(opened) + ")";
    return std::nullopt;
  }
  if (any) {
    endCell();
    rows.push_back(std::move(row));
  }
  return rows;
}

// Inner quotes are doubled, so a"b becomes "a""b".
std::string CsvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace wright
