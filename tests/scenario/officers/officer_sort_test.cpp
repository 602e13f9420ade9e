/*
 * Compares SortOfficerRows with a plain stable bubble sort, and checks two orders that follow from
 * stability. Officers builds a shuffled list full of ties, and Numbers reduces a sorted list to
 * its officer numbers. These are unique, so two lists of numbers match just when tied rows also
 * stand in the same order.
 */
#include <gtest/gtest.h>

#include <random>

#include "scenario/pages/officers/OfficerSort.h"

namespace scenwright {
namespace {

// The list's sort as a person would write it out: 799 passes of neighbour
// swaps, each only when the pair is strictly out of order.
void BubbleSort(std::vector<OfficerRecord>& rows, OfficerSortKey key, bool descending) {
  const int n = static_cast<int>(rows.size());
  for (int p = 0; p < n - 1; ++p)
    for (int j = 0; j < n - 1 - p; ++j) {
      const auto a = OfficerSortValue(rows[j], key), b = OfficerSortValue(rows[j + 1], key);
      // The comparison is strict in both directions, so tied rows stay as they were. A descending
      // sort is therefore not the ascending one reversed.
      if (descending ? a < b : a > b) std::swap(rows[j], rows[j + 1]);
    }
}

std::vector<int> Numbers(const std::vector<OfficerRecord>& rows) {
  std::vector<int> numbers;
  for (const auto& row : rows) numbers.push_back(row.number);
  return numbers;
}

// 800 officers with few distinct values per key, so ties are everywhere.
std::vector<OfficerRecord> Officers(unsigned seed) {
  std::mt19937 random(seed);
  auto small = [&](int top) { return static_cast<std::uint8_t>(random() % top); };
  std::vector<OfficerRecord> rows(800);
  for (int o = 0; o < 800; ++o) {
    OfficerRecord& r = rows[o];
    r.number = static_cast<std::uint16_t>(o);
    r.force = random() % 4 == 0 ? 255 : small(6);
    r.status = small(11);
    r.location = random() % 8 == 0 ? 250 : small(187);
    // Leadership is one of 0, 60, 120, 180 and 240. Compared as signed bytes, 180 and 240 would
    // wrongly sort below 0.
    r.leadership = small(5) * 60;
    r.war = small(4) + 252;
    r.intelligence = small(3);
    r.politics = small(200);
    r.compatibility = small(151);
  }
  std::shuffle(rows.begin(), rows.end(), random);
  return rows;
}

TEST(OfficerSort, EqualsTheStableBubbleSortForEveryKeyAndDirection) {
  for (int k = 0; k < kOfficerSortKeyCount; ++k)
    for (bool descending : {true, false}) {
      auto rows = Officers(static_cast<unsigned>(k));
      // Copied before either sort runs, since ties are settled by the starting order and both
      // sorts must begin from the same one.
      auto expected = rows;
      BubbleSort(expected, static_cast<OfficerSortKey>(k), descending);
      SortOfficerRows(rows, static_cast<OfficerSortKey>(k), descending);
      EXPECT_EQ(Numbers(rows), Numbers(expected)) << "key " << k << " descending " << descending;
    }
}

// Sorting by the minor key first and the major key second works because the second sort leaves
// equal statuses in the order it found them.
TEST(OfficerSort, StatusAfterLeadershipKeepsLeadershipOrderInsideEachStatus) {
  auto rows = Officers(42);
  SortOfficerRows(rows, OfficerSortKey::Leadership, true);
  SortOfficerRows(rows, OfficerSortKey::Status, false);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_LE(rows[i - 1].status, rows[i].status);
    if (rows[i - 1].status == rows[i].status) {
      ASSERT_GE(rows[i - 1].leadership, rows[i].leadership) << i;
    }
  }
}

TEST(OfficerSort, NumberAscendingRestoresTheLoadOrder) {
  auto rows = Officers(7);
  SortOfficerRows(rows, OfficerSortKey::Number, false);
  for (int o = 0; o < 800; ++o) ASSERT_EQ(rows[o].number, o);
}

}  // namespace
}  // namespace scenwright
