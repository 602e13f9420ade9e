/*
 * Supplies the page's static tables: control bounds and hints, the spin box limits, and the list
 * rows with the tactic each one edits.
 */
#include "scenario/pages/tactics/TacticsLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or the group). The right-hand strip
// of the sheet belongs to the credit block.
const ControlEntry kControls[] = {
    {"ListBoxBF", {8, 8, 140, 360}, nullptr, "单击选择兵法，在左侧属性栏修改；"},
    {"GroupBoxBF1", {156, 8, 148, 200}, "兵法属性"},
    {"Label9", {10, 22, 60, 12}, "兵法类别"},
    {"ComboBoxBF", {10, 38, 128, 20}, nullptr, "请选择兵法类别；"},
    {"Label10", {10, 68, 60, 12}, "习得经验"},
    {"MaskEditBF", {10, 84, 128, 20}, nullptr, "请输入 0 - 9999 的数值；"},
    {"Label11", {10, 114, 60, 12}, "杀伤威力"},
    {"SpinEditBF", {10, 130, 128, 20}, nullptr, "请输入 0 - 255 的数值；"},
    {"SpdBtnBFSav", {10, 166, 62, 22}, "保存修改"},
    {"SpdBtnBFRel", {76, 166, 62, 22}, "重新载入"},
};

const SpinEntry kSpins[] = {
    {"SpinEditBF", 0, 255, 1, 3},
};

}  // namespace

std::span<const ControlEntry> TacticsControls() {
  return kControls;
}
std::span<const SpinEntry> TacticsSpins() {
  return kSpins;
}

// The groups differ in size, so each row carries its tactic number instead of having it computed:
// row 5 holds tactic 3, row 45 holds tactic 34. The rows must stay in display order, because the
// page indexes this table with the clicked row. If a row is removed, kTacticLineCount has to
// shrink too: std::array accepts too few initializers and zero-fills the rest, leaving a null text
// with tactic 0.
const std::array<TacticLine, kTacticLineCount> kTacticLines = {{
    {"", -1},        {" - 奋战", 0},  {" - 奋斗", 1},  {" - 奋迅", 2},  {" -", -1},
    {" - 突破", 3},  {" - 突进", 4},  {" - 突击", 5},  {" -", -1},      {" - 骑射", 6},
    {" - 奔射", 7},  {" - 飞射", 8},  {" -", -1},      {" - 齐射", 9},  {" - 连射", 10},
    {" - 连驽", 11}, {" -", -1},      {" - 艨艟", 12}, {" - 楼船", 13}, {" - 斗舰", 14},
    {" -", -1},      {" - 井阑", 15}, {" - 冲车", 16}, {" - 发石", 17}, {" - 象兵", 18},
    {" -", -1},      {" - 营造", 19}, {" - 石兵", 20}, {" - 破陷", 21}, {" - 教谕", 22},
    {" -", -1},      {" - 混乱", 23}, {" - 陷阱", 24}, {" - 攻心", 25}, {" - 幻术", 26},
    {" -", -1},      {" - 辱骂", 27}, {" - 鼓舞", 28}, {" - 治疗", 29}, {" - 妖术", 30},
    {" -", -1},      {" - 箭雨", 31}, {" - 箭岚", 32}, {" -", -1},      {" - 强袭", 33},
    {" - 强攻", 34},
}};

}  // namespace scenwright::layout
