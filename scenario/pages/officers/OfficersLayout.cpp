/*
 * Holds the officers page's geometry, captions and spin settings as constant tables, which
 * OfficersPage::BuildControls hands to ApplyControlLayout and ApplySpinLayout. Entries carry the
 * names the controls are constructed with in OfficersPage, so a renamed control needs its entry
 * renamed too. The sort buttons follow the text columns of the officer list: SpdBtnWJlocation
 * starts at 164, which is 2 pixels plus 27 bytes of 6. A changed column width therefore moves the
 * buttons after it.
 */
#include "scenario/pages/officers/OfficersLayout.h"

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or a group box). The sort buttons sit
// above the list's columns at six pixels a byte.
const ControlEntry kControls[] = {
    {"SpdBtnWJname", {2, 2, 66, 16}, "姓名"},
    {"SpdBtnWJbelong", {68, 2, 48, 16}, "势力"},
    {"SpdBtnWJstat", {122, 2, 36, 16}, "身份"},
    {"SpdBtnWJlocation", {164, 2, 36, 16}, "所在"},
    {"SpdBtnWJt", {200, 2, 24, 16}, "统"},
    {"SpdBtnWJw", {224, 2, 24, 16}, "武"},
    {"SpdBtnWJz", {248, 2, 24, 16}, "智"},
    {"SpdBtnWJe", {272, 2, 24, 16}, "政"},
    {"SpdBtnWJXX", {296, 2, 30, 16}, "相性"},
    {"ListBoxWJ", {0, 18, 384, 150}, nullptr, "双击切换到此武将所在城市修改页；"},

    {"GroupBoxWJ", {0, 170, 384, 90}, "属性"},
    {"LabelWJjw", {8, 14, 48, 12}, "爵位"},
    {"LabelWJsf", {96, 14, 48, 12}, "身份"},
    {"LabelWJcs", {160, 14, 48, 12}, "所在"},
    {"LabelWJability", {226, 14, 112, 12}, "统  武  智  政"},
    {"LabelWJXX", {344, 14, 36, 12}, "相性"},
    {"cbwjjw", {6, 28, 86, 20}},
    {"cbwjsf", {94, 28, 62, 20}},
    {"cbwjcs", {158, 28, 62, 20}},
    {"EditT", {222, 28, 28, 20}},
    {"EditW", {252, 28, 28, 20}},
    {"EditZ", {282, 28, 28, 20}},
    {"EditE", {312, 28, 28, 20}},
    {"EditXX", {342, 28, 34, 20}},
    {"LabelWJtraits", {8, 52, 300, 12}, "性格    义理       野心      出生年     登场年"},
    {"cbwjxg", {6, 64, 48, 20}},
    {"Sewjyl", {56, 64, 40, 20}},
    {"sewjyx", {120, 64, 40, 20}},
    {"sewjcs", {180, 64, 52, 20}},
    {"sewjdc", {246, 64, 52, 20}},

    {"GroupBoxWJBf", {0, 262, 160, 96}, "兵法"},
    {"LabelWJBflb", {6, 14, 40, 12}, "类别"},
    {"LabelWJBfsl", {6, 54, 40, 12}, "熟练"},
    {"LabelWJBfjn", {68, 14, 40, 12}, "技能"},
    {"Cbwjbf", {6, 28, 56, 20}},
    {"sewjbf", {6, 68, 56, 20}},
    {"ListBoxWJBF", {68, 28, 86, 62}},

    {"GroupBoxWJBW", {162, 262, 90, 96}, "宝物"},
    {"ListBoxWJBW", {6, 16, 78, 74}},

    {"GroupBoxWJLoyalty", {254, 262, 130, 96}, "忠诚"},
    {"ListBoxWJLoyalty", {6, 16, 118, 52}},
    {"SeWJLoyalty", {6, 70, 50, 20}},
    {"SpdbtnWJqtxg", {60, 70, 64, 20}, "全体修改"},

    {"spdbtnWJSav", {240, 359, 70, 18}, "保存修改"},
    {"spdbtnwjRel", {314, 359, 70, 18}, "重新载入"},
};

// The bounds follow from how the handlers store the values. Years end at 385 because 385 - 130 is
// 255, the last offset a byte can hold, and loyalty ends at 255 for the same reason.
const SpinEntry kSpins[] = {
    {"Sewjyl", 0, 15, 1, 2},  {"sewjyx", 0, 15, 1, 2},    {"sewjcs", 0, 385, 1, 3},
    {"sewjdc", 0, 385, 1, 3}, {"sewjbf", 0, 9999, 50, 4}, {"SeWJLoyalty", 0, 255, 1, 3},
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const ControlEntry> OfficersControls() {
  return kControls;
}
std::span<const SpinEntry> OfficersSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
