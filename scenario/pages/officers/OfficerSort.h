#pragma once
// The officer list's sort: one key per sort button, compared as unsigned
// numbers, and stable, so officers with equal keys keep their order.
#include <cstdint>
#include <vector>

#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// In the order of the buttons above the list's columns.
enum class OfficerSortKey {
  Number,
  Force,
  Status,
  Location,
  Leadership,
  War,
  Intelligence,
  Politics,
  Compatibility
};
inline constexpr int kOfficerSortKeyCount = 9;

std::uint32_t OfficerSortValue(const OfficerRecord& row, OfficerSortKey key);

// The order a bubble sort that swaps only rows strictly out of order gives,
// reached in n log n.
void SortOfficerRows(std::vector<OfficerRecord>& rows, OfficerSortKey key, bool descending);

}  // namespace scenwright
