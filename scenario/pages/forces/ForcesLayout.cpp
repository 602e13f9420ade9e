/*
 * Holds the forces page's geometry, captions, hints and number ranges as two constant tables,
 * which the ForcesPage constructor applies to its sheet. Entries are matched to controls by name,
 * so renaming a control means changing its entry too. The spin maxima respect the width of the
 * stored fields: friendship is cast to one byte and stops at 255, and the fame values are cast to
 * 16 bits and stop at 60000, below 65535. The last number of each spin entry equals the digits of
 * its maximum, such as 9 for 200000000.
 */
#include "scenario/pages/forces/ForcesLayout.h"

namespace scenwright::layout {
namespace {

// Bounds on the sheet: the force list and its diplomacy on the left, the
// ruler, cities, tactics and alliance on the right, the numbers below.
const ControlEntry kControls[] = {
    {"LabelSLLB", {2, 2, 60, 12}, "势力列表"},
    {"ListBoxSL", {0, 16, 84, 200}, nullptr, "双击删除势力；"},
    {"LabelSLWJ", {87, 2, 60, 12}, "势力外交"},
    {"ListBoxSLWJ", {85, 16, 146, 200}},
    {"LabelSLYH", {88, 222, 28, 12}, "友好"},
    {"SpinEditSLYH", {118, 218, 44, 20}},
    {"SpdBtnSLQTTZ", {166, 218, 62, 20}, "全体调整"},

    {"LabelSLJZ", {234, 2, 60, 12}, "势力君主"},
    {"ListBoxSLJZ", {232, 16, 88, 130}, nullptr, "选择君主；"},
    {"LabelSLCS", {323, 2, 60, 12}, "势力城市"},
    {"ListBoxSLCS", {321, 16, 63, 130}, nullptr, "不能修改君主所在城市；"},
    {"LabelSLBF", {234, 150, 60, 12}, "势力兵法"},
    {"ListBoxSLBF", {232, 164, 88, 110}, nullptr, "可多选；"},
    {"RadioGroupSLJMZT", {321, 150, 63, 84}, "结盟状态", "盟主和对象必须只能有一个，请自行控制；"},
    {"LabelSLJMQX", {323, 238, 60, 12}, "结盟期限"},
    {"SpinEditSLJMQX", {323, 252, 50, 20}, nullptr, "以旬计算；"},

    {"LabelSLJQ", {2, 246, 56, 12}, "势力金钱"},
    {"SpinEditSLJQ", {60, 242, 84, 20}},
    {"LabelSLJL", {2, 270, 56, 12}, "势力军粮"},
    {"SpinEditSLJL", {60, 266, 84, 20}},
    {"LabelSLSJXW", {2, 294, 56, 12}, "事件信望"},
    {"SpinEditSLSJXW", {60, 290, 60, 20}, nullptr, "事件信望指由于探索触发事件等而积累的信望值；"},
    {"LabelSLDQXW", {2, 318, 56, 12}, "当前信望"},
    {"SpinEditSLDQXW", {60, 314, 60, 20}, nullptr, "当前信望为游戏中看到的值；"},
    {"LabelSLGW", {150, 246, 56, 12}, "君主官位"},
    {"ComboBoxSLGW", {150, 260, 70, 20}},
    {"LabelSLGH", {150, 288, 56, 12}, "势力国号"},
    {"ComboBoxSLGH", {150, 302, 70, 20}},

    {"SpdBtnSLZCQM", {240, 282, 80, 20}, "忠诚全满", "此势力属下所有武将忠诚100；"},
    {"SpdBtnSLZYQJ", {240, 306, 80, 20}, "占有全郡", "地域划归所属城市；"},
    {"SpdBtnSLSav", {240, 358, 70, 18}, "保存修改"},
    {"SpdBtnSLRel", {314, 358, 70, 18}, "重新载入"},
};

// The alliance term is one byte, so its box stops at 255.
const SpinEntry kSpins[] = {
    {"SpinEditSLYH", 0, 255, 1, 3},          {"SpinEditSLJQ", 0, 200000000, 500, 9},
    {"SpinEditSLJL", 0, 200000000, 5000, 9}, {"SpinEditSLSJXW", 0, 60000, 1, 5},
    {"SpinEditSLDQXW", 0, 60000, 1, 5},      {"SpinEditSLJMQX", 0, 255, 1, 3},
};

}  // namespace

// The span points into a table with static storage, so callers may keep it without owning
// anything.
std::span<const ControlEntry> ForcesControls() {
  // The length comes from the array itself, so an added entry needs no count changed.
  return kControls;
}
std::span<const SpinEntry> ForcesSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
