#pragma once
// Texts the settings page shows in the status line.
namespace scenwright {

// Year, month and ten-day period of the start date.
inline constexpr const char* kScenarioDateFormat = "公元 %3u年 %3u月 %3u旬";

}  // namespace scenwright
