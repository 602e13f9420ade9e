/*
 * Holds the page's static control and spin tables; both use the same names for the two spin boxes,
 * so a rename has to touch both.
 */
#include "scenario/pages/settings/SettingsLayout.h"

namespace scenwright::layout {
namespace {

const ControlEntry kControls[] = {
    {"Label41", {16, 16, 120, 12}, "剧本初始年代修改"},
    {"sejb1", {16, 32, 120, 20}, nullptr, "请参考底部消息栏；"},
    {"Label43", {16, 64, 120, 12}, "默认剧本编号修改"},
    {"sejb2", {16, 80, 120, 20}, nullptr, "另存剧本前请调整剧本编号；"},
    {"CheckBoxjb1", {16, 112, 160, 18}, "取消剧本年龄限制 ", "if 剧本的招牌模式；"},
    {"spdbtnjbrel", {16, 144, 76, 22}, "重新载入"},
    {"spdbtnjbsav", {100, 144, 76, 22}, "保存修改"},
};

// The top start date, 65535, reads as year 312, month 1, period 2.
const SpinEntry kSpins[] = {
    {"sejb1", 0, 65535, 5, 5},
    {"sejb2", 0, 99, 1, 2},
};

}  // namespace

std::span<const ControlEntry> SettingsControls() {
  return kControls;
}
std::span<const SpinEntry> SettingsSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
