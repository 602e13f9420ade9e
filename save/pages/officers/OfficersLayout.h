#pragma once
// The officers page's dialog template (131): its controls with their bounds
// and captions, the list's columns, the tactic boxes and experience edits, and
// the 57 controls a multi-officer edit governs, apart from the handlers.
#include <span>

#include "save/document/SaveRecord.h"
#include "save/pages/officers/MultiEditFlags.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kOfficerList = 1066;
inline constexpr int kLoyaltyList = 1076;
inline constexpr int kOfficerPortraitBox = 1060;

inline constexpr int kNameText = 1061;
inline constexpr int kSexText = 1070;
inline constexpr int kLoyaltyForceText = 1074;
inline constexpr int kWoundText = 1075;
inline constexpr int kLoyaltyText = 1077;
inline constexpr int kGeneralText = 1078;

inline constexpr int kWarEdit = 1007;
inline constexpr int kReasonEdit = 1010;
inline constexpr int kIntelligenceEdit = 1011;
inline constexpr int kPoliticsEdit = 1012;
inline constexpr int kAmbitionEdit = 1013;
inline constexpr int kPortraitEdit = 1021;
inline constexpr int kLeadershipEdit = 1058;
inline constexpr int kBirthYearEdit = 1059;
inline constexpr int kServiceYearEdit = 1063;
inline constexpr int kCompatibilityEdit = 1064;
inline constexpr int kLifespanEdit = 1065;

inline constexpr int kOfficerParentCombo = 1008;
inline constexpr int kPersonalityCombo = 1009;
inline constexpr int kFamilyCombo = 1016;
inline constexpr int kStatusCombo = 1017;
inline constexpr int kTitleCombo = 1018;
inline constexpr int kPlaceCombo = 1073;

inline constexpr int kOfficerAllTacticsButton = 1062;
inline constexpr int kAllMaximumButton = 1068;
inline constexpr int kSelectAllButton = 1069;
inline constexpr int kOfficerConfirmButton = 1071;
inline constexpr int kMultiEditButton = 1080;
inline constexpr int kPortraitDownButton = 1084;
inline constexpr int kPortraitUpButton = 1085;
inline constexpr int kPortraitGoButton = 1088;
inline constexpr int kWidenButton = 1094;

// The sliders, created at run time at these dialog positions (sizes in pixels).
inline constexpr int kWoundSliderX = 230, kWoundSliderY = 74;
inline constexpr int kWoundSliderWidth = 80, kWoundSliderHeight = 20;
inline constexpr int kLoyaltySliderX = 295, kLoyaltySliderY = 75;
inline constexpr int kLoyaltySliderWidth = 100, kLoyaltySliderHeight = 20;

// The 31 tactic boxes in TacticNameTable order (奋战 ... 妖术).
std::span<const int, kTacticFlagCount> OfficerTacticBoxes();
// The nine experience edits: 步兵, 骑兵, 弓骑, 弩兵, 水兵, 攻城, 智略, 谋略, 策略.
inline constexpr int kExperienceEditCount = 9;
std::span<const int, kExperienceEditCount> ExperienceEdits();

std::span<const DialogItem> OfficersItems();
std::span<const ListColumn> OfficerColumns();
// Columns 3-7, 9, 10 and 13 hold numbers.
bool OfficerColumnIsNumeric(int column);

// What "全部最大" and "兵法全会" put into the edits.
std::span<const EditPreset> AllMaximumPresets();
inline constexpr const char* kFullExperienceText = "1000";

// The controls a multi-officer edit governs, each with its option box of
// dialog 136 (kNoItemId for the portrait edit, which has none).
struct GovernedControl {
  int id;
  int optionBox;
};
std::span<const GovernedControl, kGovernedControlCount> GovernedControls();

}  // namespace savewright
