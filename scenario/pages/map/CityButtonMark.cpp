/*
 * Finds a city's button text by going from the city to its owner force and on to the ruler's
 * officer record.
 */
#include "scenario/pages/map/CityButtonMark.h"

#include <algorithm>

#include "common/Gbk.h"

namespace scenwright {

std::string FirstCharacter(const std::string& name) {
  return s9::CutToWidth(name, 2);
}

std::string CityButtonMark(const ScenarioTables& tables, int city) {
  const int owner = tables.CityIndex[city].owner;
  if (owner >= kForceCount) return "空";
  // A ruler of 900 is cut to kNoOfficer, which keeps the index inside the table.
  const int ruler = std::min<int>(tables.ForceIndex[owner].ruler, kNoOfficer);
  return FirstCharacter(tables.OfficerIndex[ruler].name);
}

}  // namespace scenwright
