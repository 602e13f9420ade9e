/*
 * Builds the officers page's fixed choice lists from the catalogues, with each row's position
 * serving as the number of its status, place or tactic.
 */
#include "scenario/pages/officers/OfficerItems.h"

#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

const std::array<const char*, kProficiencyCategoryCount> kProficiencyCategoryItems = {
    "步兵", "骑兵", "弓骑", "弓弩", "水军", "攻城", "智略", "谋略", "策略"};

std::vector<std::string> StatusItems() {
  std::vector<std::string> items;
  for (int s = 0; s < kStatusCount; ++s) items.push_back(StatusName(s));
  return items;
}

// The cities fill rows 0 to 49, so district 0 is row 50 and district d is row 50 + d.
std::vector<std::string> OfficerPlaceItems() {
  std::vector<std::string> places;
  for (const char* name : kOfficerPlaceCityNames) places.push_back(s9::PadToWidth(name, 4));
  for (int d = 0; d < kDistrictCount; ++d) places.push_back(DistrictName(d));
  return places;
}

std::vector<std::string> TacticListItems() {
  std::vector<std::string> items;
  for (int k = 0; k < kTacticNameCount; ++k) items.push_back(TacticName(k));
  // The blank row comes last, leaving the tactic numbers unshifted.
  items.emplace_back();
  return items;
}

}  // namespace scenwright
