#pragma once
// The pages' fixed choice lists whose row is the stored value, unpadded
// UTF-8. The pages show them; the field table names values by them.
#include <array>
#include <cstdint>

namespace scenwright::data {

// Row = stored country number 0-19; row 20 "无" stands for 0xFFFF.
extern const std::array<const char*, 21> kCountryRows;
// Row = building kind 1-16; row 0 and row 17 ". ----" stand for none (0xFFFF).
// Kind 0 is the city itself and is not offered.
extern const std::array<const char*, 18> kBuildingRows;
// Row t = treasure t (and treasure picture t).
extern const std::array<const char*, 100> kTreasureNames;
// Row = stored treasure kind; each names the kind and the ability its bonus raises.
extern const std::array<const char*, 13> kTreasureKindRows;
// Row = a treasure's stored tactic; the first 31 are the tactics of the skill bits.
extern const std::array<const char*, 35> kTreasureTacticRows;
// The treasures page's own spelling of the 50 city names.
extern const std::array<const char*, 50> kTreasurePlaceCityNames;
// The officers page's own spelling of the 50 city names.
extern const std::array<const char*, 50> kOfficerPlaceCityNames;
// Row = a force's stored ruler rank.
extern const std::array<const char*, 9> kRankRows;
// The alliance radio group's items, and the state byte each stands for.
extern const std::array<const char*, 4> kAllianceRows;
extern const std::array<std::uint8_t, 4> kAllianceStates;
// Row = an officer's stored personality.
extern const std::array<const char*, 4> kPersonalityRows;
// Row = a tactic's stored category.
extern const std::array<const char*, 9> kTacticCategoryRows;
// Row = a title's stored class.
extern const std::array<const char*, 9> kTitleClassRows;

}  // namespace scenwright::data
