#pragma once
// How the forces page words a force's attitude toward another (0-100): the
// diplomacy list's lines and the text beside the attitude slider.
#include <string>
#include <string_view>

namespace savewright {

// "险恶" below 20, "不和" 20-39, "中立" 40-59, "好意" 60-79, "信赖" from 80.
std::string_view AttitudeWord(int value);
// "[信赖] 85".
std::string AttitudeText(int value);
// "%-12s\t[信赖] 85": the force's name padded to 12 GBK bytes.
std::string AttitudeLine(std::string_view name, int value);

}  // namespace savewright
