/*
 * Holds the positions, captions, hints and number ranges of the districts page as two constant
 * tables and hands them out as spans. Entries refer to controls by name, so a renamed control
 * needs its entry changed too.
 */
#include "scenario/pages/districts/DistrictsLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or a group box). Each group's label
// row names the editors under it, left to right.
const ControlEntry kControls[] = {
    {"LabelDYList", {2, 2, 380, 12}, " 地域   城市 所属     建筑   兵力 耐久 特 性  坐  标"},
    {"ListBoxDY", {0, 16, 384, 170}},

    {"GroupBoxDYSX", {0, 190, 186, 54}, "地域属性"},
    {"LabelDYSX", {8, 16, 170, 12}, "所属城市        所属势力"},
    {"CbbDYCS", {6, 28, 80, 20}},
    {"CbbDYSL", {90, 28, 90, 20}},

    {"GroupBoxDYJZ", {0, 246, 186, 110}, "地域建筑"},
    {"LabelDYJZ", {8, 16, 170, 12}, "建筑类别        守军数量"},
    {"CbbDYJZ", {6, 28, 86, 20}},
    {"SeDYSJ", {96, 28, 80, 20}},
    {"LabelDYZB", {8, 52, 80, 12}, "地域坐标"},
    {"LabelDYNJ", {98, 52, 80, 12}, "建筑耐久"},
    {"SeDYZBX", {6, 64, 42, 20}, nullptr, "请不要过分修改；"},
    {"SeDYZBY", {50, 64, 42, 20}, nullptr, "请不要过分修改；"},
    {"SeDYNJ", {96, 64, 80, 20}},
    {"CheckBoxDyLS", {6, 88, 50, 18}, "落石"},
    {"CheckBoxDYST", {58, 88, 50, 18}, "射台"},
    {"spdbtnDyApllyall", {112, 88, 66, 18}, "全部应用"},

    {"LabelDYWJ", {190, 190, 194, 12}, "地域武将 身份  统 武 智 政"},
    {"ListBoxDYWJ", {188, 204, 196, 150}, nullptr, "双击切换到此武将修改页；"},

    {"SbDYSav", {252, 358, 64, 18}, "保存修改"},
    {"SbDYRel", {320, 358, 64, 18}, "重新载入"},
};

// The limits match the list columns of DistrictLineText: 999 fills its three-digit coordinates and
// 9999 its four-digit durability. The last number equals the digit count of the upper limit, 6 for
// 500000, so change them together.
const SpinEntry kSpins[] = {
    {"SeDYSJ", 0, 500000, 1000, 6},
    {"SeDYZBX", 0, 999, 1, 3},
    {"SeDYZBY", 0, 999, 1, 3},
    {"SeDYNJ", 0, 9999, 1000, 4},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and its length
// follows the entries.
std::span<const ControlEntry> DistrictsControls() {
  return kControls;
}
std::span<const SpinEntry> DistrictsSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
