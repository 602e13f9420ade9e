#pragma once
// Texts the formations page shows in message boxes.
namespace scenwright {

inline constexpr const char* kFivePositionsText =
    "警告！！位置设定必须是五个！否则剧本文件将崩溃！！";

}  // namespace scenwright
