#include "scenario/pages/officers/OfficerLine.h"

#include <charconv>

#include "common/Format.h"
#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/TableFills.h"

namespace scenwright {
namespace {

constexpr int kLastServingStatus = 4;  // 俘虏: statuses above serve no force

// The ruler's name of force f, or nothing when f is no force or has no ruler.
const std::string* RulerName(const ScenarioTables& tables, int force) {
  if (force < 0 || force >= kForceCount) return nullptr;
  const int ruler = tables.ForceIndex[force].ruler;
  if (ruler >= kNoOfficer) return nullptr;
  return &tables.OfficerIndex[ruler].name;
}

// `value` as "%3d" writes it, after `gap` spaces (a format string parsed
// for each of the list's 850 lines was slow).
void AppendNumber(std::string& line, int gap, int value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<std::size_t>(end - digits);
  line.append(static_cast<std::size_t>(gap) + (length < 3 ? 3 - length : 0), ' ');
  line.append(digits, length);
}

}  // namespace

OfficerLines::OfficerLines() {
  for (int s = 0; s < kStatusCount; ++s) statuses_[s] = StatusName(s);
}

std::string OfficerLines::Text(const ScenarioTables& tables, const OfficerRecord& row) {
  // The column made of `text`, cut again only when the text is not the one it was cut from.
  auto column = [](Cut& cut, const char* before, const std::string& text, const char* after,
                   std::size_t width) -> const std::string& {
    if (cut.column.empty() || cut.from != text) {
      cut.from = text;
      cut.column = s9::CutToWidth(before + text + after, width);
    }
    return cut.column;
  };
  if (row.number >= names_.size()) names_.resize(row.number + 1u);
  std::string line;
  line.reserve(64);
  line += column(names_[row.number], ". ", row.name, "", 10);
  line += " ";
  const std::string* ruler = nullptr;
  if (row.status <= kLastServingStatus)
    ruler = RulerName(tables, LocationOwner(tables, row.location));
  line += ruler ? *ruler : "----    ";
  line += " ";
  line += row.status < kStatusCount ? statuses_[row.status] : "----  ";
  line += " ";
  if (row.location < kCityCount)
    line += column(cities_[row.location], "", tables.CityIndex[row.location].name, "  ", 6);
  else if (row.location < kLocationCount)
    line += tables.DistrictIndex[row.location - kFirstDistrictLocation].name;
  else
    line += "----";
  // " %3d %3d %3d %3d  %3d"
  AppendNumber(line, 1, row.leadership);
  AppendNumber(line, 1, row.war);
  AppendNumber(line, 1, row.intelligence);
  AppendNumber(line, 1, row.politics);
  AppendNumber(line, 2, row.compatibility);
  return line;
}

std::string OfficerLineText(const ScenarioTables& tables, const OfficerRecord& row) {
  OfficerLines lines;
  return lines.Text(tables, row);
}

std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force) {
  const std::string* ruler = RulerName(tables, force);
  return (ruler ? *ruler + " " : std::string("----     ")) +
         s9::Format("%3d", officer.loyalty[force]);
}

}  // namespace scenwright
