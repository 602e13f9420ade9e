#pragma once
// RFC 4180 comma-separated values, as dump writes them and a spreadsheet
// saves them: quoted cells may hold commas, quotes ("") and line breaks;
// lines end in CR LF or LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wright {

using CsvRow = std::vector<std::string>;

// The rows of `text`; nullopt with the reason in `error` for a quote left open.
std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error);

// One cell, quoted when it must be.
std::string CsvCell(std::string_view text);

}  // namespace wright
