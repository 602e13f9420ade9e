#pragma once
// The forces page's dialog template (128): its controls with their bounds and
// captions, the tactic boxes and the combos' fixed entries, apart from the
// handlers.
#include <array>
#include <span>

#include "save/document/SaveRecord.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kForceList = 1001;
inline constexpr int kDiplomacyList = 1002;
// Alliance state radio buttons.
inline constexpr int kAllianceNoneRadio = 1003;
inline constexpr int kAllianceAllyRadio = 1004;
inline constexpr int kAllianceTargetRadio = 1005;
inline constexpr int kAllianceLeaderRadio = 1006;

inline constexpr int kMoneyEdit = 1007;
inline constexpr int kFoodEdit = 1011;
inline constexpr int kReputationEdit = 1012;
inline constexpr int kRequestTermEdit = 1021;
inline constexpr int kAllianceTermEdit = 1025;

inline constexpr int kForceParentCombo = 1008;
inline constexpr int kColourCombo = 1009;
inline constexpr int kPolicyCombo = 1013;
inline constexpr int kTargetTypeCombo = 1014;
inline constexpr int kAttackTargetCombo = 1015;
inline constexpr int kControlCombo = 1016;
inline constexpr int kRulerRankCombo = 1017;
inline constexpr int kCountryCombo = 1018;
inline constexpr int kRequestingForceCombo = 1019;
inline constexpr int kRequestTargetCombo = 1020;

inline constexpr int kForcePortraitBox = 1060;
inline constexpr int kRulerText = 1061;
inline constexpr int kBarbarianText = 1063;
inline constexpr int kAttitudeText = 1064;
inline constexpr int kCorpsText = 1065;

inline constexpr int kForceAllTacticsButton = 1062;
inline constexpr int kForceConfirmButton = 1071;

// The attitude slider, created at run time at this dialog position.
inline constexpr int kAttitudeSliderX = 266, kAttitudeSliderY = 113;
inline constexpr int kAttitudeSliderWidth = 100, kAttitudeSliderHeight = 20;

// The 31 tactic boxes in TacticNameTable order (奋战 ... 妖术).
std::span<const int, kTacticFlagCount> ForceTacticBoxes();

std::span<const DialogItem> ForcesItems();

// Delegation policies whose attack target the page offers.
inline constexpr int kPolicyDefeatForce = 2;
inline constexpr int kPolicyAttackTarget = 3;
// Target types of the attack target and the request target.
inline constexpr int kTargetForce = 1;
inline constexpr int kTargetDistrict = 4;
inline constexpr int kTargetCity = 5;

// The place lists (1015 for cities and districts, 1020): the 50 cities, the
// 137 named districts; 1020 ends with "无".
inline constexpr int kRequestCityEntries = 50;
inline constexpr int kRequestDistrictEntries = 137;
inline constexpr int kRequestNoneEntry = kRequestCityEntries + kRequestDistrictEntries;

}  // namespace savewright
