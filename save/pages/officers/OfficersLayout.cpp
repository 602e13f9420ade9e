/*
 * Holds the page's layout as tables and hands them out as spans over storage that lasts as long as
 * the program. The dialog items join a hand-placed table with tactic rows computed on first use,
 * and the governed controls are put together at compile time from the same number arrays. Position
 * carries meaning throughout: index k in the tactic boxes picks the caption, the place on the page
 * and the bit that ConfirmOfficer sets, so reordering one table means checking the others.
 */
#include "save/pages/officers/OfficersLayout.h"

#include <array>
#include <vector>

#include "save/document/NameTables.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// The numbers cannot be computed from a first one, because 1025, 1029, 1033, 1037 and 1041 in
// between are experience edits. Entry k stands for tactic k.
constexpr std::array<int, kTacticFlagCount> kTacticBoxes = {
    1022, 1023, 1024, 1026, 1027, 1028, 1030, 1031, 1032, 1034, 1035, 1036, 1038, 1039, 1040, 1042,
    1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057,
};
// Entry k is placed on tactic row k and written as experience k, so a changed order would send
// values to another field.
constexpr std::array<int, kExperienceEditCount> kExperienceEdits = {
    1014, 1015, 1019, 1020, 1025, 1029, 1033, 1037, 1041,
};

// The tactic rows below the list: each class with its experience edit and
// the tactics of that class, in TacticNameTable order.
struct TacticRow {
  const char* caption;
  int tactics;
};
// The counts add up to 5 * 3 + 6 + 4 + 4 + 2 = 31, the number of tactic boxes. AddTacticRows
// relies on this: a larger sum would read past the end of kTacticBoxes, and a smaller one would
// leave boxes off the page.
constexpr TacticRow kTacticRows[kExperienceEditCount] = {
    {"步兵", 3}, {"骑兵", 3}, {"弓骑", 3}, {"弩兵", 3}, {"水兵", 3},
    {"攻城", 6}, {"智略", 4}, {"谋略", 4}, {"策略", 2},
};
// The ninth row starts at 200 + 12 * 8 = 296 and its edit, 11 high, ends at 307, inside the page's
// height of 313.
constexpr int kTacticRowTop = 200, kTacticRowHeight = 12;

// Bounds in dialog units of a page of 396 x 313.
const DialogItem kItems[] = {
    {K::ListView, kOfficerList, DialogRect(4, 4, 214, 146)},

    {K::ImageBox, kOfficerPortraitBox, DialogRect(222, 4, 48, 60)},
    {K::Static, kNameText, DialogRect(274, 6, 60, 10), "未选择"},
    {K::Static, kSexText, DialogRect(336, 6, 14, 10)},
    {K::Static, kGeneralText, DialogRect(352, 6, 24, 10)},
    {K::Static, kNoItemId, DialogRect(274, 20, 18, 10), "头像"},
    {K::Edit, kPortraitEdit, DialogRect(294, 18, 30, 12)},
    {K::Button, kPortraitDownButton, DialogRect(326, 18, 14, 12), "<"},
    {K::Button, kPortraitUpButton, DialogRect(342, 18, 14, 12), ">"},
    {K::Button, kPortraitGoButton, DialogRect(358, 18, 18, 12), "go"},
    {K::Button, kMultiEditButton, DialogRect(274, 34, 64, 14), "多项修改选项"},
    {K::Button, kSelectAllButton, DialogRect(340, 34, 48, 14), "选择全部"},

    {K::Static, kWoundText, DialogRect(230, 64, 60, 10), "选择武将"},
    {K::Static, kLoyaltyForceText, DialogRect(295, 64, 52, 10)},
    {K::Static, kLoyaltyText, DialogRect(348, 64, 40, 10), "选择武将"},

    {K::Static, kNoItemId, DialogRect(222, 92, 20, 10), "父母"},
    {K::ComboBox, kOfficerParentCombo, DialogRect(244, 90, 48, 12)},
    {K::Static, kNoItemId, DialogRect(222, 106, 20, 10), "家族"},
    {K::ComboBox, kFamilyCombo, DialogRect(244, 104, 48, 12)},
    {K::Static, kNoItemId, DialogRect(222, 120, 20, 10), "所在"},
    {K::ComboBox, kPlaceCombo, DialogRect(244, 118, 48, 12)},
    {K::Static, kNoItemId, DialogRect(222, 134, 20, 10), "身份"},
    {K::ComboBox, kStatusCombo, DialogRect(244, 132, 48, 12)},
    {K::ListBox, kLoyaltyList, DialogRect(295, 90, 95, 56)},

    {K::Static, kNoItemId, DialogRect(4, 156, 20, 10), "统御"},
    {K::Edit, kLeadershipEdit, DialogRect(26, 154, 30, 12)},
    {K::Static, kNoItemId, DialogRect(68, 156, 20, 10), "武力"},
    {K::Edit, kWarEdit, DialogRect(90, 154, 30, 12)},
    {K::Static, kNoItemId, DialogRect(132, 156, 20, 10), "智力"},
    {K::Edit, kIntelligenceEdit, DialogRect(154, 154, 30, 12)},
    {K::Static, kNoItemId, DialogRect(196, 156, 20, 10), "政治"},
    {K::Edit, kPoliticsEdit, DialogRect(218, 154, 30, 12)},
    {K::Static, kNoItemId, DialogRect(260, 156, 20, 10), "相性"},
    {K::Edit, kCompatibilityEdit, DialogRect(282, 154, 30, 12)},
    {K::Static, kNoItemId, DialogRect(324, 156, 20, 10), "寿命"},
    {K::Edit, kLifespanEdit, DialogRect(346, 154, 30, 12)},

    {K::Static, kNoItemId, DialogRect(4, 170, 20, 10), "理性"},
    {K::Edit, kReasonEdit, DialogRect(26, 168, 30, 12)},
    {K::Static, kNoItemId, DialogRect(68, 170, 20, 10), "野心"},
    {K::Edit, kAmbitionEdit, DialogRect(90, 168, 30, 12)},
    {K::Static, kNoItemId, DialogRect(132, 170, 26, 10), "出生年"},
    {K::Edit, kBirthYearEdit, DialogRect(160, 168, 30, 12)},
    {K::Static, kNoItemId, DialogRect(196, 170, 26, 10), "仕官年"},
    {K::Edit, kServiceYearEdit, DialogRect(224, 168, 30, 12)},
    {K::Static, kNoItemId, DialogRect(260, 170, 20, 10), "性格"},
    {K::ComboBox, kPersonalityCombo, DialogRect(282, 168, 38, 12)},
    {K::Static, kNoItemId, DialogRect(324, 170, 20, 10), "官爵"},
    {K::ComboBox, kTitleCombo, DialogRect(346, 168, 46, 12)},

    {K::Button, kOfficerAllTacticsButton, DialogRect(4, 182, 56, 14), "兵法全会"},
    {K::Button, kAllMaximumButton, DialogRect(64, 182, 56, 14), "全部最大"},
    {K::Button, kWidenButton, DialogRect(124, 182, 16, 14), "="},
    {K::Button, kOfficerConfirmButton, DialogRect(332, 182, 56, 14), "确认修改"},
};

// The tactic index runs on from row to row and is not reset: row 0 takes tactics 0 to 2, row 1
// takes 3 to 5, and row 5 with its six boxes takes 15 to 20.
void AddTacticRows(std::vector<DialogItem>& items) {
  int tactic = 0;
  for (int row = 0; row < kExperienceEditCount; ++row) {
    const int top = kTacticRowTop + kTacticRowHeight * row;
    items.push_back(
        {K::Static, kNoItemId, DialogRect(4, top + 1, 22, 10), kTacticRows[row].caption});
    items.push_back({K::Edit, kExperienceEdits[row], DialogRect(28, top, 30, 11)});
    // Boxes are 52 wide at steps of 54, which leaves a gap of 2. The sixth box of the longest row
    // starts at 62 + 54 * 5 = 332 and ends at 384, within the page's width of 396.
    for (int j = 0; j < kTacticRows[row].tactics; ++j, ++tactic)
      items.push_back({K::CheckBox, kTacticBoxes[tactic], DialogRect(62 + 54 * j, top, 52, 10),
                       TacticNameTable().Names()[tactic].c_str()});
  }
}

// The order is that of the cells OfficerRowCells makes, so column n heads cell n. Moving a column
// means changing the cells and OfficerColumnIsNumeric with it.
constexpr ListColumn kColumns[] = {
    {"武将姓名", 60}, {"所在", 50}, {"所属军团", 60}, {"统御", 40}, {"武力", 40},
    {"智力", 40},     {"政治", 40}, {"综合", 40},     {"身份", 50}, {"出生年", 60},
    {"仕官年", 60},   {"父母", 60}, {"家族", 60},     {"相性", 40}, {"官爵", 60},
};

// Edits not named here keep what they hold when the button is pressed.
constexpr EditPreset kAllMaximum[] = {
    {kWarEdit, "100"},        {kIntelligenceEdit, "100"}, {kPoliticsEdit, "100"},
    {kLeadershipEdit, "100"}, {kLifespanEdit, "7"},
};

// Option boxes of dialog 136 by the controls they govern.
constexpr int kParentOption = 1022, kFamilyOption = 1023, kWarOption = 1024;
// These numbers belong to dialog 136 and overlap with those of this page: 1025 is the intelligence
// option there and an experience edit here. A number is only meaningful together with its dialog.
constexpr int kIntelligenceOption = 1025, kPoliticsOption = 1026, kLeadershipOption = 1027;
constexpr int kPersonalityOption = 1028, kReasonOption = 1029, kAmbitionOption = 1030;
constexpr int kBirthYearOption = 1031, kServiceYearOption = 1032, kCompatibilityOption = 1033;
constexpr int kStatusOption = 1034, kTitleOption = 1035, kPlaceOption = 1036;
constexpr int kLifespanOption = 1037, kExperienceOption = 1038, kTacticsOption = 1039;

// Fills the table in four runs: 16 single controls at 0 to 15, the experience edits at 16 to 24,
// the tactic boxes at 25 to 55 and the portrait edit at 56, which makes 57. The multi-edit flags
// are matched by these positions.
constexpr std::array<GovernedControl, kGovernedControlCount> MakeGoverned() {
  std::array<GovernedControl, kGovernedControlCount> all{};
  const GovernedControl single[] = {
      {kOfficerParentCombo, kParentOption},
      {kFamilyCombo, kFamilyOption},
      {kWarEdit, kWarOption},
      {kIntelligenceEdit, kIntelligenceOption},
      {kPoliticsEdit, kPoliticsOption},
      {kLeadershipEdit, kLeadershipOption},
      {kPersonalityCombo, kPersonalityOption},
      {kReasonEdit, kReasonOption},
      {kAmbitionEdit, kAmbitionOption},
      {kBirthYearEdit, kBirthYearOption},
      {kServiceYearEdit, kServiceYearOption},
      {kCompatibilityEdit, kCompatibilityOption},
      {kStatusCombo, kStatusOption},
      {kTitleCombo, kTitleOption},
      {kPlaceCombo, kPlaceOption},
      {kLifespanEdit, kLifespanOption},
  };
  std::size_t n = 0;
  for (const GovernedControl& control : single) all[n++] = control;
  // All nine edits name the same option box, so one tick governs them together; the tactic boxes
  // share theirs in the same way.
  for (int id : kExperienceEdits) all[n++] = {id, kExperienceOption};
  for (int id : kTacticBoxes) all[n++] = {id, kTacticsOption};
  all[n++] = {kPortraitEdit, kNoItemId};
  return all;
}
// Being evaluated at compile time, an entry too many for kGovernedControlCount stops the build.
// One too few does not: it would leave a zeroed entry at the end.
constexpr std::array<GovernedControl, kGovernedControlCount> kGoverned = MakeGoverned();

}  // namespace

std::span<const int, kTacticFlagCount> OfficerTacticBoxes() {
  return kTacticBoxes;
}

std::span<const int, kExperienceEditCount> ExperienceEdits() {
  return kExperienceEdits;
}

std::span<const DialogItem> OfficersItems() {
  // Built on the first call, since the captions come from TacticNameTable at run time, and kept
  // for good. The vector is never changed afterwards, so spans handed out earlier stay valid.
  static const std::vector<DialogItem> items = [] {
    std::vector<DialogItem> all(std::begin(kItems), std::end(kItems));
    AddTacticRows(all);
    return all;
  }();
  return items;
}

std::span<const ListColumn> OfficerColumns() {
  return kColumns;
}

// Column 7 is the sum of the four abilities before it. The columns left out, such as 8 for status
// and 14 for title, hold text.
bool OfficerColumnIsNumeric(int column) {
  return (column >= 3 && column <= 7) || column == 9 || column == 10 || column == 13;
}

std::span<const EditPreset> AllMaximumPresets() {
  return kAllMaximum;
}

// The fixed length in the span's type lets callers count on kGovernedControlCount entries without
// checking.
std::span<const GovernedControl, kGovernedControlCount> GovernedControls() {
  return kGoverned;
}

}  // namespace savewright
