#pragma once
// Texts the officers page writes into its controls at run time.
namespace savewright {

inline constexpr const char* kPlaceMovingText = "移动中";
inline constexpr const char* kPlaceInUnitText = "部队中";
inline constexpr const char* kUnknownText = "未知";
inline constexpr const char* kNoneText = "无";
inline constexpr const char* kClanHeadText = "族长";
inline constexpr const char* kChooseOfficerText = "选择武将";
inline constexpr const char* kNoOfficerChosenText = "未选择";
inline constexpr const char* kGeneralWord = "大将";
inline constexpr const char* kLifespanHint = "最大为7";

// Numbers in the list's cells.
inline constexpr const char* kCellNumberFormat = "%2d";
// A line of the loyalty list: the force's name padded to 12 GBK bytes.
inline constexpr const char* kLoyaltyLineFormat = "%-12s\t%d";

}  // namespace savewright
