#pragma once
// The formations page's layout and its fixed tables, kept apart from the
// handlers.
#include <array>
#include <cstddef>
#include <span>

#include "common/FieldTable.h"
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> FormationsControls();

inline constexpr int kFormationGridCols = 7;
inline constexpr int kFormationGridRows = 21;
inline constexpr int kFormationColWidth = 50;

// What grid row r (1..20) edits: the formation entry, and whether the row
// has a placement on the nine cells (ships, water transport and water
// building columns have none).
struct FormationRow {
  int entry;
  bool positions;
};
extern const std::array<FormationRow, kFormationGridRows> kFormationRows;

// The entry field each grid column 1..6 edits (column 0 holds headings).
extern const std::array<const s9::Field*, kFormationGridCols> kFormationColumnFields;

}  // namespace scenwright::layout
