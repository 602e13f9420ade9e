/*
 * Describes the buildings page as data: control positions, captions and hints, the number ranges
 * of its spin boxes, and the lines of its list. The page's constructor applies the tables to its
 * controls, and the names here are the ones it gives them.
 */
#include "scenario/pages/buildings/BuildingsLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or the group).
const ControlEntry kControls[] = {
    {"Label15", {8, 8, 120, 12}, "建筑类别"},
    {"ListBoxJZ", {8, 24, 130, 300}, nullptr, "请选择建筑类别；"},
    {"GroupBoxJZ", {148, 24, 160, 170}, "建筑属性"},
    {"Label12", {10, 22, 60, 12}, "建造费用"},
    {"SpinEditJZFY", {10, 38, 138, 20}, nullptr, "请输入 0 - 60000 的数字；"},
    {"Label13", {10, 64, 60, 12}, "最大耐久"},
    {"SpinEditJZNJ", {10, 80, 138, 20}, nullptr, "请输入 0 - 9999 的数字；"},
    {"Label14", {10, 106, 60, 12}, "每旬恢复"},
    {"SpinEditJZHF", {10, 122, 138, 20}, nullptr, "请输入 0 - 255  的数字；"},
    {"SpdBtnJZSav", {10, 146, 66, 20}, "保存修改"},
    {"SpdBtnJZRel", {82, 146, 66, 20}, "重新载入"},
};

// The first two numbers are the lowest and highest value, and they match the ranges promised in
// the hints above; change both together.
const SpinEntry kSpins[] = {
    {"SpinEditJZFY", 0, 60000, 50, 5},
    {"SpinEditJZNJ", 0, 9999, 50, 4},
    {"SpinEditJZHF", 0, 255, 1, 3},
};

}  // namespace

// The span points at a static array, so it stays valid after the return and its length follows the
// table.
std::span<const ControlEntry> BuildingsControls() {
  return kControls;
}
std::span<const SpinEntry> BuildingsSpins() {
  return kSpins;
}

// "/" is the north-south orientation, "\" the east-west one.
const std::array<const char*, kBuildingLineCount> kBuildingLines = {
    "",
    " - 城市",
    " - 港口",
    " - 小关/南北",
    " - 小关\\东西",
    " - 大关/南北",
    " - 大关\\东西",
    " - 阵",
    " - 砦",
    " - 箭楼",
    " - 城塞",
    " - 栅栏/南北",
    " - 栅栏\\东西",
    " - 土砂/南北",
    " - 土砂\\东西",
    " - 土垒/南北",
    " - 土垒\\东西",
    " - 石兵",
};

}  // namespace scenwright::layout
