#pragma once
// Texts the forces page writes into its controls at run time.
namespace savewright {

inline constexpr const char* kChooseForceText = "选择势力";
inline constexpr const char* kNoForceChosenText = "未选择";
inline constexpr const char* kBarbarianWord = "野蛮";
inline constexpr const char* kCivilisedWord = "文明";
inline constexpr const char* kMainCorpsText = "主军团";
inline constexpr const char* kSubCorpsText = "副军团";
inline constexpr const char* kForceNoneText = "无";
inline constexpr const char* kColourEntryFormat = "颜色%02d";
// Terms are counted in ten-day periods.
inline constexpr const char* kTermHint = "×10天";

}  // namespace savewright
