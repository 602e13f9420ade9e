#pragma once
// Texts the buildings page shows in the status line.
namespace scenwright {

// Wounded soldiers healed per ten-day period and per month.
inline constexpr const char* kHealingFormat = "每旬恢复：%d 个伤兵；每月恢复：%d 个伤兵。";

}  // namespace scenwright
