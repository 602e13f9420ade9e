#include "scenario/pages/treasures/TreasuresLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or the group box). The field label's
// rows, a blank line between two, line up with the editors beside them,
// 28 pixels apart.
const ControlEntry kControls[] = {
    {"LabelBWList", {8, 4, 60, 12}, "宝物列表"},
    {"ListBoxBW", {8, 20, 110, 330}},
    {"GroupBoxBW", {128, 14, 248, 252}, "属性"},
    {"LabelBWFields",
     {10, 22, 64, 224},
     "宝物图片\n\n宝物类别\n\n所在地点\n\n增加忠诚\n\n增加能力\n\n附加兵法\n\n出土情况\n\n持有者"},
    {"Cbbwtp", {80, 18, 100, 20}},
    {"Cbbwlb", {80, 46, 100, 20}},
    {"Cbbwsz", {80, 74, 80, 20}},
    {"Sebwzc", {80, 102, 60, 20}},
    {"sebwnl", {80, 130, 60, 20}},
    {"cbbwbf", {80, 158, 80, 20}},
    {"CheckBoxBwct", {80, 186, 80, 20}, "出土  "},
    {"LabelBWOwner", {80, 218, 80, 12}, "----    "},
    {"SpdbtnBWsav", {200, 330, 80, 20}, "保存修改"},
    {"SpdbtnBWRel", {290, 330, 80, 20}, "重新载入"},
};

const SpinEntry kSpins[] = {
    {"Sebwzc", 0, 255, 1, 3},
    {"sebwnl", 0, 255, 1, 3},
};

}  // namespace

std::span<const ControlEntry> TreasuresControls() {
  return kControls;
}
std::span<const SpinEntry> TreasuresSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
