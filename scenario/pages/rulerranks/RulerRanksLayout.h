#pragma once
// The ruler ranks page's layout, kept apart from its handlers.
#include <array>
#include <span>

#include "scenario/document/ScenarioFields.h"
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> RulerRanksControls();

inline constexpr int kRulerRankGridCols = 3;
inline constexpr int kRulerRankGridRows = 10;
inline constexpr std::array<int, kRulerRankGridCols> kRulerRankColWidths = {45, 60, 60};
// The entry field each grid column 1, 2 edits (column 0 holds headings).
inline constexpr std::array<const s9::Field*, kRulerRankGridCols> kRulerRankColumnFields = {
    nullptr, &fields::ruler_rank::kTroopLimit, &fields::ruler_rank::kReputation};

}  // namespace scenwright::layout
