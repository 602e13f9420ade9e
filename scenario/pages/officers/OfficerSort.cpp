#include "scenario/pages/officers/OfficerSort.h"

#include <algorithm>

namespace scenwright {

std::uint32_t OfficerSortValue(const OfficerRecord& row, OfficerSortKey key) {
  switch (key) {
    case OfficerSortKey::Number:
      return row.number;
    case OfficerSortKey::Force:
      return row.force;
    case OfficerSortKey::Status:
      return row.status;
    case OfficerSortKey::Location:
      return row.location;
    case OfficerSortKey::Leadership:
      return row.leadership;
    case OfficerSortKey::War:
      return row.war;
    case OfficerSortKey::Intelligence:
      return row.intelligence;
    case OfficerSortKey::Politics:
      return row.politics;
    case OfficerSortKey::Compatibility:
      return row.compatibility;
  }
  return 0;
}

void SortOfficerRows(std::vector<OfficerRecord>& rows, OfficerSortKey key, bool descending) {
  // A bubble sort that swaps only strictly out-of-order neighbours is stable,
  // and a stable order by one key is unique: stable_sort gives the same rows.
  std::stable_sort(rows.begin(), rows.end(), [key, descending](const auto& a, const auto& b) {
    const std::uint32_t x = OfficerSortValue(a, key), y = OfficerSortValue(b, key);
    return descending ? x > y : x < y;
  });
}

}  // namespace scenwright
