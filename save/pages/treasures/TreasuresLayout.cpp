/*
 * Holds the fixed layout of the treasures page as constant tables: the dialog items with their
 * places and texts, and the list's columns. The page's code reaches them through spans, and the
 * control numbers used here are the ones TreasuresControls looks up.
 */
#include "save/pages/treasures/TreasuresLayout.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// The list fills the left side and the editing controls the right, from x 202. A label sits 2
// units below the top of its control, and the property rows step by 16: labels at 62, 78, 94. The
// group box spans y 176 to 274, so whatever belongs in it must end above 274, and the bottom
// buttons start at 282.
constexpr DialogItem kItems[] = {
    {K::ListView, kTreasureList, DialogRect(6, 6, 190, 300)},
    {K::Static, kTreasureNameText, DialogRect(202, 8, 100, 10)},

    {K::Static, kNoItemId, DialogRect(202, 26, 40, 10), "所属武将"},
    {K::ComboBox, kTreasureOwnerCombo, DialogRect(244, 24, 90, 12)},
    {K::Button, kGiveAllButton, DialogRect(202, 40, 90, 14), "所有宝物都属于他"},
    {K::Button, kGiveOwnerlessButton, DialogRect(298, 40, 90, 14), "无人宝物都属于他"},

    {K::Static, kNoItemId, DialogRect(202, 62, 40, 10), "宝物属性"},
    {K::ComboBox, kTreasureKindCombo, DialogRect(244, 60, 90, 12)},
    {K::Static, kNoItemId, DialogRect(202, 78, 40, 10), "是否出土"},
    {K::ComboBox, kTreasureUnearthedCombo, DialogRect(244, 76, 90, 12)},
    {K::Static, kNoItemId, DialogRect(202, 94, 40, 10), "附加兵法"},
    {K::ComboBox, kTreasureTacticCombo, DialogRect(244, 92, 90, 12)},
    {K::Static, kNoItemId, DialogRect(202, 110, 40, 10), "出现地点"},
    {K::ComboBox, kTreasurePlaceCombo, DialogRect(244, 108, 90, 12)},
    {K::Static, kNoItemId, DialogRect(202, 126, 40, 10), "图片编号"},
    {K::ComboBox, kTreasurePictureCombo, DialogRect(244, 124, 90, 12)},

    {K::Static, kNoItemId, DialogRect(202, 144, 40, 10), "附加能力"},
    {K::Edit, kTreasureAbilityEdit, DialogRect(244, 142, 30, 12)},
    {K::Static, kNoItemId, DialogRect(278, 144, 40, 10), "最大值15"},
    {K::Static, kNoItemId, DialogRect(202, 160, 40, 10), "附加忠诚"},
    {K::Edit, kTreasureLoyaltyEdit, DialogRect(244, 158, 30, 12)},

    {K::GroupBox, kNoItemId, DialogRect(202, 176, 188, 98), "新宝物编辑(程序会自动转换成BIG5码)"},
    {K::Static, kNoItemId, DialogRect(208, 190, 40, 10), "新宝物命名"},
    {K::Edit, kNewTreasureNameEdit, DialogRect(250, 188, 70, 12)},
    {K::Static, kNoItemId, DialogRect(324, 190, 60, 10), "六个汉字以内"},
    {K::Static, kNoItemId, DialogRect(208, 206, 40, 10), "新宝物描述"},
    {K::Memo, kNewTreasureDescriptionEdit, DialogRect(250, 204, 134, 42)},
    {K::Static, kNoItemId, DialogRect(208, 250, 176, 20),
     "最多四行,一行最多十个汉字,一行超过十个字请回车换行"},

    {K::Button, kTreasureConfirmButton, DialogRect(202, 282, 60, 16), "确认修改"},
    {K::Button, kExportButton, DialogRect(266, 282, 60, 16), "导出新宝物"},
    {K::Button, kImportButton, DialogRect(330, 282, 60, 16), "导入新宝物"},
};

constexpr ListColumn kColumns[] = {{"宝物名称", 80}, {"属性", 80}, {"能力值", 60}, {"所属", 60}};

}  // namespace

// The span views a constant array that lives for the whole run, so callers may keep it.
std::span<const DialogItem> TreasuresItems() {
  return kItems;
}
std::span<const ListColumn> TreasureColumns() {
  return kColumns;
}
bool TreasureColumnIsNumeric(int column) {
  // Columns count from 0, so this is "能力值", the third. Compared as text, 10 would come before 9.
  return column == 2;
}

}  // namespace savewright
