#pragma once
// The texts of the officers page's lists. Widths are GBK bytes, so the
// columns line up in a fixed-width font:
//   ". name    " + " " | force 8 | " " | status 6 | " " | place 6 | " %3d" x4 | "  %3d"
#include <array>
#include <string>
#include <vector>

#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// Makes list lines and keeps the columns it cut from names (an officer's,
// a city's) while those names stay the same: the list's 850 lines are made
// again on every fill and sort, and cutting texts to width was most of it.
class OfficerLines {
 public:
  OfficerLines();
  // The list line of one row. The force column and the place are looked up
  // in the tables now, not taken from the row's stored force.
  std::string Text(const ScenarioTables& tables, const OfficerRecord& row);

 private:
  // A column cut from `from`, made again when the text it comes from differs.
  struct Cut {
    std::string from, column;
  };
  std::vector<Cut> names_;
  std::array<Cut, kCityCount> cities_;
  std::array<std::string, kStatusCount> statuses_;
};

// The loyalty line toward force f: the ruler's name (or dashes) and the value.
std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force);

}  // namespace scenwright
