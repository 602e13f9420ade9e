#pragma once
// The fixed item lists of the treasures page; the treasure names are shared
// with the officers page's treasure list.
#include <array>
#include <string>
#include <vector>

namespace scenwright {

inline constexpr int kTreasureKindCount = 13;
inline constexpr int kTreasureTacticCount = 35;

// Row t = treasure t, unpadded.
extern const std::array<const char*, 100> kTreasureNames;
// Row = stored kind; each names the kind and the ability its bonus raises.
extern const std::array<const char*, kTreasureKindCount> kTreasureKindItems;
// Row = stored tactic; the first 31 are the tactics of the skill bits.
extern const std::array<const char*, kTreasureTacticCount> kTreasureTacticItems;
// The treasures page's own spelling of the 50 city names, unpadded.
extern const std::array<const char*, 50> kTreasurePlaceCityNames;

// The treasure names as the lists show them: each padded to 8 bytes.
std::vector<std::string> TreasureNameItems();
// The 187 places (50 cities, then the 137 districts), padded to the longest.
std::vector<std::string> TreasurePlaceItems();

}  // namespace scenwright
