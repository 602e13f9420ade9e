#pragma once
// The districts page's dialog template (133): its controls, the list's
// columns and the combos' fixed entries, apart from the handlers.
#include <span>

#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kDistrictList = 1066;
inline constexpr int kDistrictNameText = 1080;
inline constexpr int kDistrictProvinceText = 1078;
inline constexpr int kDistrictCityText = 1079;

inline constexpr int kDistrictStateCombo = 1015;
inline constexpr int kDistrictFeatureCombo = 1016;
inline constexpr int kDistrictOwnerCombo = 1021;
inline constexpr int kDistrictFacilityCombo = 1017;

inline constexpr int kDistrictXEdit = 1009;
inline constexpr int kDistrictYEdit = 1010;
inline constexpr int kDistrictDurabilityEdit = 1011;
inline constexpr int kDistrictTroopsEdit = 1018;
inline constexpr int kDistrictWoundedEdit = 1019;
inline constexpr int kDistrictMoraleEdit = 1020;

inline constexpr int kDistrictAllMaximumButton = 1068;
inline constexpr int kDistrictConfirmButton = 1071;

std::span<const DialogItem> DistrictsItems();
std::span<const ListColumn> DistrictColumns();
// Column 4 (士兵) sorts as numbers.
bool DistrictColumnIsNumeric(int column);

std::span<const ComboEntry> DistrictStateEntries();
std::span<const ComboEntry> DistrictFeatureEntries();
// What "全部最大" puts into the edits.
std::span<const EditPreset> DistrictMaximumPresets();

}  // namespace savewright
