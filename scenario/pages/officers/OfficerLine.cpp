#include "scenario/pages/officers/OfficerLine.h"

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
  line += s9::Format(" %3d %3d %3d %3d  %3d", row.leadership, row.war, row.intelligence,
                     row.politics, row.compatibility);
  return line;
}

std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force) {
  const std::string* ruler = RulerName(tables, force);
  return (ruler ? *ruler + " " : std::string("----     ")) +
         s9::Format("%3d", officer.loyalty[force]);
}

}  // namespace scenwright
