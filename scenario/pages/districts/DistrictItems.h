#pragma once
// The fixed rows of the districts page's building combo: row = building
// kind, with ". ----" (no building) in row 0 and again in row 17.
#include <array>

#include "scenario/document/ChoiceListData.h"

namespace scenwright {

inline constexpr int kBuildingRowCount = 18;
inline constexpr int kLastBuildingKind = 16;
inline constexpr int kNoBuildingRow = 17;

inline const std::array<const char*, kBuildingRowCount>& kBuildingItems = data::kBuildingRows;

}  // namespace scenwright
