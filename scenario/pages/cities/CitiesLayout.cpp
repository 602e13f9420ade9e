#include "scenario/pages/cities/CitiesLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or a group box). The editors sit in
// rows 20 pixels apart beside the words of LabelCS1 and LabelCS2, which break
// into one word a line; income, harvest and durability show the current
// value left, the limit right.
const ControlEntry kControls[] = {
    {"Label37", {2, 2, 380, 12}, "城市 州域 所属      人口   士兵  收益 收获 耐久 特 性"},
    {"ListBoxCS", {0, 16, 384, 148}, nullptr, "双击切换到地图模式；"},

    {"GroupBoxCSYB", {0, 166, 186, 184}, "一般属性"},
    {"LabelCS1", {6, 16, 40, 160}, "势力    平民    兵役    士兵    民心    收益    收获    耐久"},
    {"CbbCSSL", {44, 16, 110, 20}},
    {"SeCSPM", {44, 36, 70, 20}},
    {"SeCSBY", {44, 56, 70, 20}},
    {"SeCSSB", {44, 76, 70, 20}},
    {"SeCSMX", {44, 96, 70, 20}},
    {"SeCSSYnow", {44, 116, 66, 20}},
    {"SeCSSYmax", {114, 116, 66, 20}},
    {"SeCSSHnow", {44, 136, 66, 20}},
    {"SeCSSHmax", {114, 136, 66, 20}},
    {"SeCSNJnow", {44, 156, 66, 20}},
    {"SeCSNJmax", {114, 156, 66, 20}},

    {"GroupBoxCSTS", {188, 166, 196, 100}, "特殊属性"},
    {"LabelCS2", {6, 16, 40, 40}, "州域    坐标"},
    {"CbbCSZY", {44, 16, 60, 20}},
    {"Label39", {110, 20, 26, 12}, "地势"},
    {"secszbz", {138, 16, 40, 20}},
    {"SeCSZBx", {44, 36, 52, 20}},
    {"SeCSZBy", {100, 36, 52, 20}},
    {"CheckBoxCSSr", {6, 58, 52, 18}, "商人"},
    {"CheckBoxCSLS", {62, 58, 52, 18}, "落石"},
    {"CheckBoxCSST", {118, 58, 52, 18}, "射台"},
    {"SpdbtnCSall", {6, 78, 130, 18}, "添加属性到所有城市"},

    {"Label38", {190, 268, 194, 12}, "城市武将  身份  统 武 智 政"},
    {"ListBoxCSWJ", {188, 282, 196, 72}, nullptr, "双击切换到此武将修改页；"},

    {"SpdbtnCSmap", {188, 358, 60, 18}, "地图模式"},
    {"SpdbtnCSSav", {252, 358, 64, 18}, "保存修改"},
    {"SpdBTnCSRel", {320, 358, 64, 18}, "重新载入"},
};

const SpinEntry kSpins[] = {
    {"SeCSPM", 0, 999999, 1000, 6}, {"SeCSBY", 0, 999999, 1000, 6}, {"SeCSSB", 0, 999999, 1000, 6},
    {"SeCSMX", 0, 1000, 1, 4},      {"SeCSSYmax", 0, 1300, 50, 4},  {"SeCSSHmax", 0, 2000, 50, 4},
    {"SeCSSYnow", 0, 1300, 50, 4},  {"SeCSSHnow", 0, 2000, 50, 4},  {"SeCSNJnow", 0, 9999, 50, 4},
    {"SeCSNJmax", 0, 9999, 50, 4},  {"SeCSZBx", 0, 999, 1, 3},      {"SeCSZBy", 0, 999, 1, 3},
    {"secszbz", 0, 9, 1, 1},
};

}  // namespace

std::span<const ControlEntry> CitiesControls() {
  return kControls;
}
std::span<const SpinEntry> CitiesSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
