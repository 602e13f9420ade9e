#pragma once
// The texts of the officers page's lists. Widths are GBK bytes, so the
// columns line up in a fixed-width font:
//   ". name    " + " " | force 8 | " " | status 6 | " " | place 6 | " %3d" x4 | "  %3d"
#include <string>

#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// The list line of one row. The force column and the place are looked up
// in the tables now, not taken from the row's stored force.
std::string OfficerLineText(const ScenarioTables& tables, const OfficerRecord& row);

// The loyalty line toward force f: the ruler's name (or dashes) and the value.
std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force);

}  // namespace scenwright
