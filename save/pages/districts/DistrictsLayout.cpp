/*
 * Holds the fixed data of the districts dialog: where each control sits, the list's columns and
 * the values of the maximum button, handed out as spans over constant tables. The page passes the
 * items to its base class and DistrictsControls then finds the controls by number, while the combo
 * entries are passed on from the cities page. The tables here have static storage, so spans over
 * them stay valid for the whole run.
 */
#include "save/pages/districts/DistrictsLayout.h"

#include "save/pages/cities/CitiesLayout.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// Captions carry kNoItemId because no handler looks them up. The name, province and city texts
// have numbers but no caption, since LoadFields fills them in. A caption sits two units below the
// top of its field, as 56 beside 54 for the state.
constexpr DialogItem kItems[] = {
    {K::ListView, kDistrictList, DialogRect(6, 6, 232, 300)},
    {K::Static, kDistrictNameText, DialogRect(244, 8, 100, 10)},
    {K::Static, kNoItemId, DialogRect(244, 22, 36, 10), "州域"},
    {K::Static, kDistrictProvinceText, DialogRect(282, 22, 60, 10)},
    {K::Static, kNoItemId, DialogRect(244, 36, 36, 10), "管辖城市"},
    {K::Static, kDistrictCityText, DialogRect(282, 36, 60, 10)},

    {K::Static, kNoItemId, DialogRect(244, 56, 36, 10), "状态"},
    {K::ComboBox, kDistrictStateCombo, DialogRect(282, 54, 106, 12)},
    {K::Static, kNoItemId, DialogRect(244, 72, 36, 10), "特性"},
    {K::ComboBox, kDistrictFeatureCombo, DialogRect(282, 70, 106, 12)},
    {K::Static, kNoItemId, DialogRect(244, 88, 36, 10), "所属"},
    {K::ComboBox, kDistrictOwnerCombo, DialogRect(282, 86, 106, 12)},
    {K::Static, kNoItemId, DialogRect(244, 104, 36, 10), "设施"},
    {K::ComboBox, kDistrictFacilityCombo, DialogRect(282, 102, 106, 12)},

    {K::Static, kNoItemId, DialogRect(244, 126, 36, 10), "坐标x"},
    {K::Edit, kDistrictXEdit, DialogRect(282, 124, 40, 12)},
    {K::Static, kNoItemId, DialogRect(326, 126, 26, 10), "坐标y"},
    {K::Edit, kDistrictYEdit, DialogRect(354, 124, 34, 12)},
    {K::Static, kNoItemId, DialogRect(244, 142, 36, 10), "耐久"},
    {K::Edit, kDistrictDurabilityEdit, DialogRect(282, 140, 40, 12)},
    {K::Static, kNoItemId, DialogRect(326, 142, 26, 10), "士气"},
    {K::Edit, kDistrictMoraleEdit, DialogRect(354, 140, 34, 12)},
    {K::Static, kNoItemId, DialogRect(244, 158, 36, 10), "士兵"},
    {K::Edit, kDistrictTroopsEdit, DialogRect(282, 156, 40, 12)},
    {K::Static, kNoItemId, DialogRect(326, 158, 26, 10), "伤兵"},
    {K::Edit, kDistrictWoundedEdit, DialogRect(354, 156, 34, 12)},

    {K::Button, kDistrictAllMaximumButton, DialogRect(244, 182, 70, 16), "全部最大"},
    {K::Button, kDistrictConfirmButton, DialogRect(318, 182, 70, 16), "确认修改"},
};

// Position here is the column number: the page's cells 0-5 and the 4 in DistrictColumnIsNumeric
// both count on this order.
constexpr ListColumn kColumns[] = {
    {"地域名称", 60}, {"州域", 40}, {"城市", 40}, {"所属军团", 60}, {"士兵", 60}, {"设施", 80},
};

// Coordinates and wounded have no preset, so the button leaves those three edits alone.
constexpr EditPreset kMaximum[] = {
    {kDistrictDurabilityEdit, "1000"},
    {kDistrictTroopsEdit, "250000"},
    {kDistrictMoraleEdit, "100"},
};

}  // namespace

std::span<const DialogItem> DistrictsItems() {
  return kItems;
}
std::span<const ListColumn> DistrictColumns() {
  return kColumns;
}
bool DistrictColumnIsNumeric(int column) {
  return column == 4;
}
// The state and feature combos offer what the cities page's offer.
std::span<const ComboEntry> DistrictStateEntries() {
  return CityStateEntries();
}
std::span<const ComboEntry> DistrictFeatureEntries() {
  return CityFeatureEntries();
}
std::span<const EditPreset> DistrictMaximumPresets() {
  return kMaximum;
}

}  // namespace savewright
