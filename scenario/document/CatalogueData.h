#pragma once
// The built-in name lists, unpadded UTF-8 (officer names live in
// common/data/officer_names.txt). Catalogues.h gives them their widths.
#include <array>

namespace scenwright::data {

extern const std::array<const char*, 50> kCityNames;
extern const std::array<const char*, 137> kDistrictNames;
extern const std::array<const char*, 15> kProvinceNames;
extern const std::array<const char*, 10> kStatusNames;
extern const std::array<const char*, 77> kTitleNames;
extern const std::array<const char*, 31> kTacticNames;
extern const std::array<const char*, 18> kDistrictBuildingNames;
extern const std::array<const char*, 7> kFormationColumnHeadings;
extern const std::array<const char*, 21> kFormationRowHeadings;
extern const std::array<const char*, 10> kRulerRankRowHeadings;
extern const std::array<const char*, 2> kRulerRankColumnHeadings;

}  // namespace scenwright::data
