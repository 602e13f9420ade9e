#pragma once
// Texts the titles page shows in the status line.
namespace scenwright {

inline constexpr const char* kYearlySalaryFormat = "每年俸禄：%d";

}  // namespace scenwright
