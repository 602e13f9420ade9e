#pragma once
// The texts of the cities page's lists. Widths are GBK bytes, so the
// columns line up in a fixed-width font under the heading
//   "城市 州域 所属      人口   士兵  收益 收获 耐久 特 性".
#include <string>

#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// Line c of the city list, from CityIndex c and the ruler of its owner.
std::string CityLineText(const ScenarioTables& tables, int city);

// A row of the city officer list: name, status, the four abilities.
std::string CityOfficerLineText(const OfficerRecord& officer);

// ". " + name, cut to 6 bytes: the city rows of the forces page's city
// list and of the districts page's city combo.
std::string CityItemText(const ScenarioTables& tables, int city);

}  // namespace scenwright
