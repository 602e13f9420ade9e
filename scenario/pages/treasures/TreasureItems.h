#pragma once
// The fixed item lists of the treasures page; the treasure names are shared
// with the officers page's treasure list.
#include <array>
#include <string>
#include <vector>

#include "scenario/document/ChoiceListData.h"

namespace scenwright {

inline constexpr int kTreasureKindCount = 13;
inline constexpr int kTreasureTacticCount = 35;

// Row t = treasure t, unpadded.
inline const std::array<const char*, 100>& kTreasureNames = data::kTreasureNames;
// Row = stored kind; each names the kind and the ability its bonus raises.
inline const std::array<const char*, kTreasureKindCount>& kTreasureKindItems =
    data::kTreasureKindRows;
// Row = stored tactic; the first 31 are the tactics of the skill bits.
inline const std::array<const char*, kTreasureTacticCount>& kTreasureTacticItems =
    data::kTreasureTacticRows;
// The treasures page's own spelling of the 50 city names, unpadded.
inline const std::array<const char*, 50>& kTreasurePlaceCityNames = data::kTreasurePlaceCityNames;

// The treasure names as the lists show them: each padded to 8 bytes.
std::vector<std::string> TreasureNameItems();
// The 187 places (50 cities, then the 137 districts), padded to the longest.
std::vector<std::string> TreasurePlaceItems();

}  // namespace scenwright
