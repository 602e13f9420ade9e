/*
 * Holds the units page's layout as constant tables: the controls with their positions, the list
 * columns and the preset edit values. The functions at the end hand them out as spans without
 * copying. UnitsControls later looks up the same control numbers, so number and kind must agree
 * between the two.
 */
#include "save/pages/units/UnitsLayout.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// Captions carry kNoItemId because no code looks them up; the name label has a number since its
// text is set at run time. The four check boxes take their numbers from the extra-order array, so
// swapping two of those numbers swaps what the captions stand for.
constexpr DialogItem kItems[] = {
    {K::ListView, kUnitList, DialogRect(6, 6, 384, 130)},
    {K::Static, kUnitNameText, DialogRect(6, 142, 80, 10)},

    {K::Static, kNoItemId, DialogRect(6, 158, 36, 10), "类型"},
    {K::ComboBox, kUnitKindCombo, DialogRect(44, 156, 80, 12)},
    {K::Static, kNoItemId, DialogRect(6, 174, 36, 10), "状态"},
    {K::ComboBox, kUnitStatusCombo, DialogRect(44, 172, 80, 12)},
    {K::Static, kNoItemId, DialogRect(6, 190, 36, 10), "命令"},
    {K::ComboBox, kUnitOrderCombo, DialogRect(44, 188, 80, 12)},
    {K::Static, kNoItemId, DialogRect(6, 206, 36, 10), "阵形"},
    {K::ComboBox, kUnitFormationCombo, DialogRect(44, 204, 80, 12)},
    {K::Static, kNoItemId, DialogRect(6, 222, 36, 10), "船只"},
    {K::ComboBox, kUnitShipsCombo, DialogRect(44, 220, 80, 12)},

    {K::Static, kNoItemId, DialogRect(132, 158, 36, 10), "目标类型"},
    {K::ComboBox, kUnitTargetTypeCombo, DialogRect(170, 156, 90, 12)},
    {K::Static, kNoItemId, DialogRect(132, 174, 36, 10), "目标"},
    {K::ComboBox, kUnitTargetCombo, DialogRect(170, 172, 90, 12)},
    {K::Static, kNoItemId, DialogRect(132, 190, 36, 10), "对象类型"},
    {K::ComboBox, kUnitObjectTypeCombo, DialogRect(170, 188, 90, 12)},
    {K::Static, kNoItemId, DialogRect(132, 206, 36, 10), "对象"},
    {K::ComboBox, kUnitObjectCombo, DialogRect(170, 204, 90, 12)},
    {K::Static, kNoItemId, DialogRect(132, 222, 36, 10), "势力"},
    {K::ComboBox, kUnitForceCombo, DialogRect(170, 220, 90, 12)},
    {K::Static, kNoItemId, DialogRect(132, 238, 36, 10), "所属"},
    {K::ComboBox, kUnitPlaceCombo, DialogRect(170, 236, 90, 12)},

    {K::Static, kNoItemId, DialogRect(268, 158, 40, 10), "到达预定"},
    {K::Edit, kUnitArrivalEdit, DialogRect(310, 156, 40, 12)},
    {K::Static, kNoItemId, DialogRect(268, 174, 40, 10), "士兵"},
    {K::Edit, kUnitTroopsEdit, DialogRect(310, 172, 40, 12)},
    {K::Static, kNoItemId, DialogRect(268, 190, 40, 10), "伤兵"},
    {K::Edit, kUnitWoundedEdit, DialogRect(310, 188, 40, 12)},
    {K::Static, kNoItemId, DialogRect(268, 206, 40, 10), "士气"},
    {K::Edit, kUnitMoraleEdit, DialogRect(310, 204, 40, 12)},

    {K::CheckBox, kUnitExtraOrderBoxes[0], DialogRect(268, 222, 60, 10), "敌接近攻击"},
    {K::CheckBox, kUnitExtraOrderBoxes[1], DialogRect(330, 222, 60, 10), "允许撤退"},
    {K::CheckBox, kUnitExtraOrderBoxes[2], DialogRect(268, 236, 60, 10), "允许追击"},
    {K::CheckBox, kUnitExtraOrderBoxes[3], DialogRect(330, 236, 60, 10), "事后攻击"},

    {K::Button, kUnitAllMaximumButton, DialogRect(240, 258, 70, 16), "全部最大"},
    {K::Button, kUnitConfirmButton, DialogRect(316, 258, 70, 16), "确认修改"},
};

// The position in this table is the column number used elsewhere, so an insertion shifts the
// numeric column 6 and the member columns from 7 on. Width 0 hides a column while its cells can
// still hold data.
constexpr ListColumn kColumns[] = {
    {"编号", 0},  {"部队名称", 80}, {"类型", 60}, {"所属军团", 60}, {"所属地点", 60}, {"命令", 60},
    {"士兵", 80}, {"1", 0},         {"2", 0},     {"3", 0},         {"4", 0},         {"5", 0},
};

// Arrival and wounded are not listed, so the presets give them no value.
constexpr EditPreset kMaximum[] = {{kUnitTroopsEdit, "60000"}, {kUnitMoraleEdit, "100"}};

}  // namespace

// The tables have static storage, so the returned spans stay valid for the whole run.
std::span<const DialogItem> UnitsItems() {
  return kItems;
}
std::span<const ListColumn> UnitColumns() {
  return kColumns;
}
bool UnitColumnIsNumeric(int column) {
  // Troops compare by value: 900 sorts before 10000, which as text would come first.
  return column == 6;
}
std::span<const EditPreset> UnitMaximumPresets() {
  return kMaximum;
}

}  // namespace savewright
