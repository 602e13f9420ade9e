#pragma once
// The ruler ranks page's layout, kept apart from its handlers.
#include <array>
#include <span>

#include "scenario/pages/officers/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> RulerRanksControls();

inline constexpr int kRulerRankGridCols = 3;
inline constexpr int kRulerRankGridRows = 10;
inline constexpr std::array<int, kRulerRankGridCols> kRulerRankColWidths = {45, 60, 60};

}  // namespace scenwright::layout
