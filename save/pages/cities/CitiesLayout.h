#pragma once
// The cities page's dialog template (132): its controls, the list's columns
// and the combos' fixed entries, apart from the handlers.
#include <span>

#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kCityList = 1066;
inline constexpr int kCityNameText = 1081;
inline constexpr int kCityProvinceText = 1078;

inline constexpr int kCityMerchantCombo = 1013;
inline constexpr int kCityStateCombo = 1015;
inline constexpr int kCityFeatureCombo = 1016;
inline constexpr int kCityTacticCombo = 1022;
inline constexpr int kCityOwnerCombo = 1021;

inline constexpr int kCitySupportEdit = 1007;
inline constexpr int kCityIncomeEdit = 1009;
inline constexpr int kCityHarvestEdit = 1010;
inline constexpr int kCityMaxIncomeEdit = 1014;
inline constexpr int kCityMaxHarvestEdit = 1023;
inline constexpr int kCityDurabilityEdit = 1011;
inline constexpr int kCityMaxDurabilityEdit = 1012;
inline constexpr int kCityPopulationEdit = 1025;
inline constexpr int kCityConscriptsEdit = 1017;
inline constexpr int kCityTroopsEdit = 1018;
inline constexpr int kCityWoundedEdit = 1019;
inline constexpr int kCityMoraleEdit = 1020;

inline constexpr int kCityAllMaximumButton = 1068;
inline constexpr int kCityConfirmButton = 1071;

std::span<const DialogItem> CitiesItems();
std::span<const ListColumn> CityColumns();
// Columns 3-5 (民心, 人口, 士兵) sort as numbers.
bool CityColumnIsNumeric(int column);

std::span<const ComboEntry> CityStateEntries();
std::span<const ComboEntry> CityFeatureEntries();
// "无" = 0, then the eight city tactics = 1-8.
std::span<const ComboEntry> CityTacticEntries();
// The tactic-set bit of the tactic combo's value 1-8 (value - 1 indexes it).
std::span<const int> CityTacticBits();

// What "全部最大" puts into the edits.
std::span<const EditPreset> CityMaximumPresets();

}  // namespace savewright
