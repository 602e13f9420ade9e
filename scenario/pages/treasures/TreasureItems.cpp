/*
 * Builds the padded row texts for the treasure lists. Callers use the row number as the stored
 * value, so the order of the rows must stay as it is.
 */
#include "scenario/pages/treasures/TreasureItems.h"

#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

std::vector<std::string> TreasureNameItems() {
  std::vector<std::string> items;
  for (const char* name : kTreasureNames) items.push_back(s9::PadToWidth(name, 8));
  return items;
}

std::vector<std::string> TreasurePlaceItems() {
  std::vector<std::string> places;
  for (const char* name : kTreasurePlaceCityNames) places.push_back(name);
  // District d lands on row 50 + d, after the 50 cities.
  for (int d = 0; d < kDistrictCount; ++d) places.push_back(DistrictName(d));
  std::size_t widest = 0;
  for (const std::string& place : places) widest = std::max(widest, s9::GbkWidth(place));
  for (std::string& place : places) place = s9::PadToWidth(place, widest);
  return places;
}

}  // namespace scenwright
