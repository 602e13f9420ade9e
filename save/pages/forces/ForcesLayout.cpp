/*
 * Describes the forces dialog as data: a constant table of controls with bounds and captions, plus
 * one check box per tactic whose place is computed from its index. ForcesItems joins the two into
 * one list, and ForceTacticBoxes hands out the box numbers in the same order, so index k means the
 * same tactic in the layout, the control group and the stored flags. Control numbers have meaning
 * only within one dialog: the districts dialog gives 1015 to a different combo.
 */
#include "save/pages/forces/ForcesLayout.h"

#include <vector>

#include "save/document/NameTables.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// Numbers of the tactic boxes; the gaps are the officers page's experience
// edits, which share the template's numbering.
constexpr std::array<int, kTacticFlagCount> kTacticBoxes = {
    1022, 1023, 1024, 1026, 1027, 1028, 1030, 1031, 1032, 1034, 1035, 1036, 1038, 1039, 1040, 1042,
    1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057,
};

// Bounds in dialog units of a page of 396 x 313.
const DialogItem kItems[] = {
    {K::ListBox, kForceList, DialogRect(7, 7, 80, 150)},
    {K::ImageBox, kForcePortraitBox, DialogRect(92, 7, 48, 60)},
    {K::Static, kRulerText, DialogRect(144, 9, 70, 10), "未选择"},
    {K::Static, kCorpsText, DialogRect(144, 21, 40, 10)},
    {K::Static, kBarbarianText, DialogRect(188, 21, 30, 10)},
    {K::Static, kNoItemId, DialogRect(144, 35, 20, 10), "操作"},
    {K::ComboBox, kControlCombo, DialogRect(166, 33, 60, 12)},
    {K::Static, kNoItemId, DialogRect(144, 50, 20, 10), "颜色"},
    {K::ComboBox, kColourCombo, DialogRect(166, 48, 70, 12)},

    {K::Static, kNoItemId, DialogRect(92, 73, 40, 10), "军团金钱"},
    {K::Edit, kMoneyEdit, DialogRect(134, 71, 60, 12)},
    {K::Static, kNoItemId, DialogRect(92, 87, 40, 10), "军团粮食"},
    {K::Edit, kFoodEdit, DialogRect(134, 85, 60, 12)},
    {K::Static, kNoItemId, DialogRect(92, 101, 40, 10), "声望基数"},
    {K::Edit, kReputationEdit, DialogRect(134, 99, 60, 12)},
    {K::Static, kNoItemId, DialogRect(92, 115, 40, 10), "君主爵位"},
    {K::ComboBox, kRulerRankCombo, DialogRect(134, 113, 60, 12)},
    {K::Static, kNoItemId, DialogRect(92, 129, 40, 10), "国号"},
    {K::ComboBox, kCountryCombo, DialogRect(134, 127, 60, 12)},
    {K::Static, kNoItemId, DialogRect(92, 143, 40, 10), "所属军团"},
    {K::ComboBox, kForceParentCombo, DialogRect(134, 141, 60, 12)},

    {K::ListBox, kDiplomacyList, DialogRect(266, 7, 123, 90)},
    {K::Static, kAttitudeText, DialogRect(266, 100, 60, 10), "选择势力"},

    {K::GroupBox, kNoItemId, DialogRect(266, 130, 123, 56), "同盟"},
    {K::RadioButton, kAllianceNoneRadio, DialogRect(272, 140, 50, 10), "无关"},
    {K::RadioButton, kAllianceAllyRadio, DialogRect(322, 140, 60, 10), "普通盟友"},
    {K::RadioButton, kAllianceLeaderRadio, DialogRect(272, 153, 50, 10), "联盟盟主"},
    {K::RadioButton, kAllianceTargetRadio, DialogRect(322, 153, 60, 10), "联盟目标"},
    {K::Static, kNoItemId, DialogRect(272, 169, 20, 10), "期限"},
    {K::Edit, kAllianceTermEdit, DialogRect(294, 167, 30, 12)},
    {K::Static, kNoItemId, DialogRect(328, 169, 30, 10), "×10天"},

    {K::GroupBox, kNoItemId, DialogRect(7, 160, 255, 30), "委任"},
    {K::Static, kNoItemId, DialogRect(12, 174, 18, 10), "方针"},
    {K::ComboBox, kPolicyCombo, DialogRect(32, 172, 64, 12)},
    {K::Static, kNoItemId, DialogRect(100, 174, 18, 10), "目标"},
    {K::ComboBox, kTargetTypeCombo, DialogRect(120, 172, 44, 12)},
    {K::ComboBox, kAttackTargetCombo, DialogRect(168, 172, 88, 12)},

    {K::GroupBox, kNoItemId, DialogRect(7, 192, 255, 30), "请求"},
    {K::Static, kNoItemId, DialogRect(12, 206, 34, 10), "请求势力"},
    {K::ComboBox, kRequestingForceCombo, DialogRect(48, 204, 52, 12)},
    {K::Static, kNoItemId, DialogRect(104, 206, 18, 10), "目标"},
    {K::ComboBox, kRequestTargetCombo, DialogRect(122, 204, 52, 12)},
    {K::Static, kNoItemId, DialogRect(178, 206, 18, 10), "期限"},
    {K::Edit, kRequestTermEdit, DialogRect(196, 204, 20, 12)},
    {K::Static, kNoItemId, DialogRect(218, 206, 32, 10), "×10天"},

    {K::GroupBox, kNoItemId, DialogRect(7, 226, 382, 60), "兵法"},
    {K::Button, kForceAllTacticsButton, DialogRect(7, 292, 60, 14), "兵法全会"},
    {K::Button, kForceConfirmButton, DialogRect(329, 292, 60, 14), "确认修改"},
};

// Eight boxes a row inside the tactics group.
DialogItem TacticBox(int k) {
  // Column is k % 8 and row is k / 8, spaced 47 and 12 units. Box 10 is column 2 of row 1, at x =
  // 12 + 94 = 106 and y = 236 + 12 = 248. The last one, box 30, falls in row 3 at y = 272 and ends
  // at 282, inside the group box that ends at 286; a fifth row would cross that edge.
  return {K::CheckBox, kTacticBoxes[k], DialogRect(12 + 47 * (k % 8), 236 + 12 * (k / 8), 44, 10),
          TacticNameTable().Names()[k].c_str()};
}

}  // namespace

// The span's fixed extent makes a table of another length fail to compile. Too few numbers in the
// array, though, would compile and leave zeros at its end.
std::span<const int, kTacticFlagCount> ForceTacticBoxes() {
  return kTacticBoxes;
}

std::span<const DialogItem> ForcesItems() {
  // Built once, on the first call, because the tactic captions come from the name table at run
  // time. The vector is not changed afterwards, so the spans handed out stay valid.
  static const std::vector<DialogItem> items = [] {
    std::vector<DialogItem> all(std::begin(kItems), std::end(kItems));
    // Appended in index order after the fixed items, so the "兵法" group box comes before the boxes
    // it frames.
    for (int k = 0; k < kTacticFlagCount; ++k) all.push_back(TacticBox(k));
    return all;
  }();
  return items;
}

}  // namespace savewright
