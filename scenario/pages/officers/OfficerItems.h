#pragma once
// The fixed item lists of the officers page's controls.
#include <array>
#include <string>
#include <vector>

#include "scenario/document/ChoiceListData.h"

namespace scenwright {

inline constexpr int kTitleCount = 77;  // 76 is 白身, no title
inline constexpr int kNoTitle = 76;
inline constexpr int kProficiencyCategoryCount = 9;
// Birth and debut years are stored in one byte as year - kYearBase.
inline constexpr int kYearBase = 130;

inline const std::array<const char*, 4>& kPersonalityItems = data::kPersonalityRows;
extern const std::array<const char*, kProficiencyCategoryCount> kProficiencyCategoryItems;
// The officers page's own spelling of the 50 city names, unpadded.
inline const std::array<const char*, 50>& kOfficerPlaceCityNames = data::kOfficerPlaceCityNames;

// The status list, six bytes a row ("君主  ").
std::vector<std::string> StatusItems();
// The 187 places: the cities (one-character names take two spaces), then
// the district catalogue in district order.
std::vector<std::string> OfficerPlaceItems();
// The 31 tactic names in tactic order, then one empty row.
std::vector<std::string> TacticListItems();

}  // namespace scenwright
