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

std::string PlaceText(const ScenarioTables& tables, int location) {
  if (location < kCityCount) return s9::CutToWidth(tables.CityIndex[location].name + "  ", 6);
  if (location < kLocationCount)
    return tables.DistrictIndex[location - kFirstDistrictLocation].name;
  return "----";
}

// `value` as "%3d" writes it, after `gap` spaces. The list's 850 lines are
// made again on every sort; a format string parsed each time was most of it.
void AppendNumber(std::string& line, int gap, int value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<std::size_t>(end - digits);
  line.append(static_cast<std::size_t>(gap) + (length < 3 ? 3 - length : 0), ' ');
  line.append(digits, length);
}

}  // namespace

std::string OfficerLineText(const ScenarioTables& tables, const OfficerRecord& row) {
  std::string line = s9::CutToWidth(". " + row.name, 10) + " ";
  const std::string* ruler = nullptr;
  if (row.status <= kLastServingStatus)
    ruler = RulerName(tables, LocationOwner(tables, row.location));
  line += ruler ? *ruler : "----    ";
  line += " ";
  line += row.status < kStatusCount ? StatusName(row.status) : "----  ";
  line += " ";
  line += PlaceText(tables, row.location);
  // " %3d %3d %3d %3d  %3d"
  AppendNumber(line, 1, row.leadership);
  AppendNumber(line, 1, row.war);
  AppendNumber(line, 1, row.intelligence);
  AppendNumber(line, 1, row.politics);
  AppendNumber(line, 2, row.compatibility);
  return line;
}

std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force) {
  const std::string* ruler = RulerName(tables, force);
  return (ruler ? *ruler + " " : std::string("----     ")) +
         s9::Format("%3d", officer.loyalty[force]);
}

}  // namespace scenwright
