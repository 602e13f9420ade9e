#pragma once
// Texts the forces page shows in message boxes.
namespace scenwright {

inline constexpr const char* kRulerCityText = "君主所在城市必须属于该势力！";

}  // namespace scenwright
