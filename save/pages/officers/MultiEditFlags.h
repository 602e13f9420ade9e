#pragma once
// One flag for each control that a confirm over several officers may write.
#include <array>

namespace savewright {

inline constexpr int kGovernedControlCount = 57;
using MultiEditFlags = std::array<bool, kGovernedControlCount>;

}  // namespace savewright
