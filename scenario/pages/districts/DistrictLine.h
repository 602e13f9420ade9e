#pragma once
// The texts of the districts page's lists. Widths are GBK bytes, so the
// columns line up in a fixed-width font under the heading
//   " 地域   城市 所属     建筑   兵力 耐久 特 性  坐  标".
#include <string>

#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// Line d of the district list, from DistrictIndex d, the city's name and
// the ruler of the owner.
std::string DistrictLineText(const ScenarioTables& tables, int district);

// A row of the district officer list: name and status, then the four
// abilities.
std::string DistrictOfficerLineText(const OfficerRecord& officer);

}  // namespace scenwright
