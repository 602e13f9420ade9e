/*
 * Supplies the formations page with its control bounds, captions and hints, and with the two
 * tables that tie its grid to the document. A grid row picks a formation entry through
 * kFormationRows and a grid column picks the field through kFormationColumnFields, so a cell's row
 * and column together name one stored number.
 */
#include "scenario/pages/formations/FormationsLayout.h"

#include "scenario/document/ScenarioFields.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or a group box).
const ControlEntry kControls[] = {
    {"StringGridZhX1", {4, 4, 376, 210}, nullptr, "请双击数字进行修改；"},
    {"LabelZhX1", {4, 218, 376, 12}, ""},
    {"GroupBoxZhX1",
     {4, 234, 126, 118},
     "九宫阵图",
     "总位置数必须为五，前锋更易发动单挑和攻击系兵法，中央容易受阻击；"},
    {"SpdBtnZhx0", {8, 18, 34, 30}, "前"},
    {"SpdBtnZhx1", {46, 18, 34, 30}, "前"},
    {"SpdBtnZhx2", {84, 18, 34, 30}, "前"},
    {"SpdBtnZhx3", {8, 50, 34, 30}, "中"},
    {"SpdBtnZhx4", {46, 50, 34, 30}, "中"},
    {"SpdBtnZhx5", {84, 50, 34, 30}, "中"},
    {"SpdBtnZhx6", {8, 82, 34, 30}, "后"},
    {"SpdBtnZhx7", {46, 82, 34, 30}, "后"},
    {"SpdBtnZhx8", {84, 82, 34, 30}, "后"},
    {"GroupBoxZhX2", {136, 234, 134, 118}, "攻击视野", "左边按键调整视距，右边按键调整视野范围；"},
    {"UpDownZhX1", {8, 34, 17, 50}},
    {"PaintBoxZhX", {30, 22, 73, 74}},
    {"UpDownZhX2", {108, 34, 17, 50}},
    {"SpdBtnZhXSav", {278, 300, 100, 22}, "保存修改"},
    {"SpdBtnZhXRel", {278, 328, 100, 22}, "重新载入"},
};

}  // namespace

std::span<const ControlEntry> FormationsControls() {
  return kControls;
}

// Indexed by grid row, and the entries do not follow the row order: row 12 edits entry 11, row 13
// jumps to entry 20, and row 17 goes back to entry 14. Row 0 holds the headings, and its -1 is no
// entry, so callers must start at row 1.
const std::array<FormationRow, kFormationGridRows> kFormationRows = {{
    {-1, false},
    // 鱼鳞 … 象兵
    {0, true},
    {1, true},
    {2, true},
    {3, true},
    {4, true},
    {5, true},
    {6, true},
    {7, true},
    {8, true},
    {9, true},
    {10, true},
    {11, true},
    // 走舸, 艨艟, 楼船, 斗舰
    {20, false},
    {21, false},
    {22, false},
    {23, false},
    // 陆运, 水运, 陆建, 水建
    {14, true},
    {25, false},
    {13, true},
    {24, false},
}};

// 对部, 对守, 对城, 守备, 机动, 费用
const std::array<const s9::Field*, kFormationGridCols> kFormationColumnFields = {
    nullptr,
    &fields::formation::kVersusUnits,
    &fields::formation::kVersusDefenders,
    &fields::formation::kVersusCities,
    &fields::formation::kDefence,
    &fields::formation::kMobility,
    &fields::formation::kCost,
};

}  // namespace scenwright::layout
