/*
 * Holds the cities page's layout and fixed choices as constant tables and hands them out as spans.
 * The arrays have static storage, so a span stays valid for the whole run. Several tables depend
 * on each other by position or by id, and the page's load and store code relies on the same
 * pairing.
 */
#include "save/pages/cities/CitiesLayout.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// Captions carry kNoItemId because no code looks them up, while the city name and province have
// ids and no text, since the page writes them. Field rows are 16 units apart, and a caption sits 2
// units below the top of its control: 26 beside 24 in the first row.
constexpr DialogItem kItems[] = {
    {K::ListView, kCityList, DialogRect(6, 6, 222, 300)},
    {K::Static, kCityNameText, DialogRect(234, 8, 70, 10)},
    {K::Static, kCityProvinceText, DialogRect(310, 8, 70, 10)},

    {K::Static, kNoItemId, DialogRect(234, 26, 36, 10), "商人"},
    {K::ComboBox, kCityMerchantCombo, DialogRect(272, 24, 116, 12)},
    {K::Static, kNoItemId, DialogRect(234, 42, 36, 10), "状态"},
    {K::ComboBox, kCityStateCombo, DialogRect(272, 40, 116, 12)},
    {K::Static, kNoItemId, DialogRect(234, 58, 36, 10), "特性"},
    {K::ComboBox, kCityFeatureCombo, DialogRect(272, 56, 116, 12)},
    {K::Static, kNoItemId, DialogRect(234, 74, 36, 10), "兵法"},
    {K::ComboBox, kCityTacticCombo, DialogRect(272, 72, 116, 12)},
    {K::Static, kNoItemId, DialogRect(234, 90, 36, 10), "所属"},
    {K::ComboBox, kCityOwnerCombo, DialogRect(272, 88, 116, 12)},

    {K::Static, kNoItemId, DialogRect(234, 112, 36, 10), "民心"},
    {K::Edit, kCitySupportEdit, DialogRect(272, 110, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 112, 34, 10), "士气"},
    {K::Edit, kCityMoraleEdit, DialogRect(352, 110, 38, 12)},
    {K::Static, kNoItemId, DialogRect(234, 128, 36, 10), "收益"},
    {K::Edit, kCityIncomeEdit, DialogRect(272, 126, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 128, 34, 10), "最大收益"},
    {K::Edit, kCityMaxIncomeEdit, DialogRect(352, 126, 38, 12)},
    {K::Static, kNoItemId, DialogRect(234, 144, 36, 10), "收获"},
    {K::Edit, kCityHarvestEdit, DialogRect(272, 142, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 144, 34, 10), "最大收获"},
    {K::Edit, kCityMaxHarvestEdit, DialogRect(352, 142, 38, 12)},
    {K::Static, kNoItemId, DialogRect(234, 160, 36, 10), "耐久"},
    {K::Edit, kCityDurabilityEdit, DialogRect(272, 158, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 160, 34, 10), "最大耐久"},
    {K::Edit, kCityMaxDurabilityEdit, DialogRect(352, 158, 38, 12)},
    {K::Static, kNoItemId, DialogRect(234, 176, 36, 10), "人口"},
    {K::Edit, kCityPopulationEdit, DialogRect(272, 174, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 176, 34, 10), "兵役人口"},
    {K::Edit, kCityConscriptsEdit, DialogRect(352, 174, 38, 12)},
    {K::Static, kNoItemId, DialogRect(234, 192, 36, 10), "士兵"},
    {K::Edit, kCityTroopsEdit, DialogRect(272, 190, 40, 12)},
    {K::Static, kNoItemId, DialogRect(318, 192, 34, 10), "伤兵"},
    {K::Edit, kCityWoundedEdit, DialogRect(352, 190, 38, 12)},

    {K::Button, kCityAllMaximumButton, DialogRect(234, 216, 70, 16), "全部最大"},
    {K::Button, kCityConfirmButton, DialogRect(318, 216, 70, 16), "确认修改"},
};

// The order is also the cell order the page writes, and CityColumnIsNumeric refers to it by index,
// so a column inserted here shifts both.
constexpr ListColumn kColumns[] = {
    {"州域", 40}, {"城市名称", 60}, {"所属军团", 60}, {"民心", 40}, {"人口", 60}, {"士兵", 60},
};

// The values are what ShownState returns and StoreState takes, not positions: the third entry is 6
// and the fourth 3.
constexpr ComboEntry kState[] = {{"正常", 1}, {"交战", 2}, {"混乱", 6}, {"陷住", 3}};
constexpr ComboEntry kFeature[] = {{"无", 0}, {"落石", 1}, {"射台", 2}};
constexpr ComboEntry kTactic[] = {{"无", 0},   {"齐射", 1}, {"连射", 2}, {"连弩", 3}, {"混乱", 4},
                                  {"陷阱", 5}, {"攻心", 6}, {"幻术", 7}, {"妖术", 8}};
// Position ties a bit to its entry in kTactic: value 4 is index 3 and so bit 23. Reordering one
// table without the other would store a different tactic from the one shown.
constexpr int kTacticBits[] = {9, 10, 11, 23, 24, 25, 26, 30};

// The wounded edit has no preset, so it keeps its text. Values are strings because they go into
// the edits; the record changes only on confirmation.
constexpr EditPreset kMaximum[] = {
    {kCitySupportEdit, "1000"},       {kCityIncomeEdit, "1000"},
    {kCityHarvestEdit, "1000"},       {kCityMaxIncomeEdit, "1000"},
    {kCityMaxHarvestEdit, "1000"},    {kCityDurabilityEdit, "1000"},
    {kCityMaxDurabilityEdit, "1000"}, {kCityPopulationEdit, "500000"},
    {kCityConscriptsEdit, "250000"},  {kCityTroopsEdit, "500000"},
    {kCityMoraleEdit, "100"},
};

}  // namespace

std::span<const DialogItem> CitiesItems() {
  return kItems;
}
std::span<const ListColumn> CityColumns() {
  return kColumns;
}
bool CityColumnIsNumeric(int column) {
  // Sorted as text, "1000" would come before "200".
  return column >= 3 && column <= 5;
}
std::span<const ComboEntry> CityStateEntries() {
  return kState;
}
std::span<const ComboEntry> CityFeatureEntries() {
  return kFeature;
}
std::span<const ComboEntry> CityTacticEntries() {
  return kTactic;
}
std::span<const int> CityTacticBits() {
  return kTacticBits;
}
std::span<const EditPreset> CityMaximumPresets() {
  return kMaximum;
}

}  // namespace savewright
