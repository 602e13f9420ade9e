/*
 * Tests list sorting at three levels: the comparison of two cell texts, the sort of a range of
 * rows, and the header click that picks the direction. The largest test runs the real sort beside
 * a plain quicksort kept here, on two lists built from one seed. It compares the final order and
 * also the sequence of state notices, so the two must swap the same rows in the same order. A
 * change to how the real sort partitions or picks its pivot has to be made in the reference too.
 */
#include "save/shell/ListSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/ui/Form.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {
namespace {

using s9::ui::kStateFocused;
using s9::ui::kStateSelected;

// A list whose column 0 holds "r0", "r1" and so on and whose column 1 holds the given numbers.
// After a sort, the names tell where each row came from.
struct SortFixture {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::ListView list{&form, "L"};
  // Rows of (name, number); each row's data is its index at insertion.
  explicit SortFixture(const std::vector<std::string>& numbers) {
    AddListColumn(list, "name", 60, 0);
    AddListColumn(list, "n", 40, 1);
    for (int row = 0; row < static_cast<int>(numbers.size()); ++row) {
      // Column 0 goes first, since setting it is what creates the row.
      SetListCell(list, row, std::string("r") += std::to_string(row), 0);
      SetListCell(list, row, numbers[row], 1);
    }
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < list.Count(); ++row) texts.push_back(list.CellText(row, column));
    return texts;
  }
};

// Each case gives the result as numbers, then as text. " 7" and "7" are equal as numbers, but as
// text the blank (20 hex) sorts before "7" (37 hex). A text that doesn't start with a number
// counts as 0, so "" equals "0". The results must be exactly -1, 0 or 1, because the reference
// sort below tests them with ==.
TEST(CompareCells, NumbersAsTheTextToIntegerConversionReadsThem) {
  struct Case {
    const char *a, *b;
    int numeric, text;
  };
  const Case cases[] = {
      {"9", "10", -1, 1},
      {"100", "10", 1, 1},
      {" 7", "7", 0, -1},
      {"-3", "2", -1, -1},
      {"重伤 [12]", "0", 0, 1},
      {"", "0", 0, -1},
      {"12abc", "12", 0, 1},
      {"ab", "ab", 0, 0},
      // Past what a long long holds: the largest one, not an overflow.
      {"99999999999999999999", "5000000000000000000", 1, 1},
      {"-99999999999999999999", "-5000000000000000000", -1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareCells(c.a, c.b, true), c.numeric) << c.a << " vs " << c.b;
    EXPECT_EQ(CompareCells(c.a, c.b, false), c.text) << c.a << " vs " << c.b;
  }
}

TEST(CompareCells, TextFollowsGbkByteOrderNotUtf8) {
  // 啊 is B0A1 and 一 is D2BB in GBK; in UTF-8 一 (E4..) comes before 啊 (E5..).
  EXPECT_EQ(CompareCells("啊", "一", false), -1);
  // The first character is the same, so the second one decides.
  EXPECT_EQ(CompareCells("张啊", "张一", false), -1);
  EXPECT_EQ(CompareCells("a", "啊", false), -1);
}

TEST(SortListByColumn, NumericAndTextOrders) {
  SortFixture f({"100", "9", "10"});
  // The arguments after the column are ascending, first row, last row and numeric; a last row of
  // -1 means the end of the list.
  SortListByColumn(f.list, 1, true, 0, -1, true);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9", "10", "100"}));
  SortListByColumn(f.list, 1, true, 0, -1, false);
  // As text, "10" is a prefix of "100" and so comes before it, and "9" comes last by its first
  // character.
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"10", "100", "9"}));
  SortListByColumn(f.list, 1, false, 0, -1, true);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"100", "10", "9"}));
}

TEST(SortListByColumn, RowsMoveWholeAndTheSelectionStaysWithItsRow) {
  SortFixture f({"5", "1", "4", "2", "3"});
  f.list.SetItemState(0, kStateSelected | kStateFocused, kStateSelected | kStateFocused);
  SortListByColumn(f.list, 1, true, 0, -1, true);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"r1", "r3", "r4", "r2", "r0"}));
  for (int row = 0; row < 5; ++row) {
    // Reads the single digit of a name such as "r3", which works only while the fixture has at
    // most ten rows.
    const int original = f.list.CellText(row, 0)[1] - '0';
    EXPECT_EQ(f.list.ItemData(row), original);
    EXPECT_EQ(f.list.Item(row).image, original);
  }
  // The selected row held 5, the largest number, so it goes from row 0 to row 4 and takes
  // selection and focus along; its data is still 0.
  EXPECT_EQ(f.list.SelectedRows(), std::vector<int>{4});
  EXPECT_EQ(f.list.FocusedRow(), 4);
  EXPECT_EQ(ListRowData(f.list, NextSelectedRow(f.list, -1)), 0);
}

TEST(SortListByColumn, NothingToDoLeavesTheListAlone) {
  SortFixture one({"7"});
  SortListByColumn(one.list, 1, true, 0, -1, true);
  EXPECT_EQ(one.Column(1), std::vector<std::string>{"7"});

  SortFixture f({"3", "2", "1"});
  SortListByColumn(f.list, 1, true, 2, 2, true);  // first not below last
  SortListByColumn(f.list, 1, true, 2, 1, true);
  SortListByColumn(f.list, 2, true, 0, -1, true);  // no such column
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"3", "2", "1"}));
  SortListByColumn(f.list, 1, true, 1, 2, true);  // a part of the list only
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"3", "1", "2"}));
}

TEST(SortListByColumn, SortsManyRowsWithRepeatsCorrectly) {
  std::mt19937 random(9);
  std::vector<std::string> numbers;
  // With 850 rows and only 120 possible values, at least one value must occur eight times or more.
  for (int i = 0; i < 850; ++i) numbers.push_back(std::to_string(random() % 120));
  SortFixture f(numbers);
  SortListByColumn(f.list, 1, false, 0, -1, true);
  // std::sort may order equal numbers differently from the list's sort. That doesn't show here,
  // because equal numbers have identical texts.
  std::vector<std::string> sorted = numbers;
  std::sort(sorted.begin(), sorted.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) > std::stoi(b); });
  EXPECT_EQ(f.Column(1), sorted);
  // The data is the row's index at insertion, so it must still lead to the number the row started
  // with. This fails if texts move without their data.
  for (int row = 0; row < f.list.Count(); ++row)
    EXPECT_EQ(numbers[f.list.ItemData(row)], f.list.CellText(row, 1));
}

// The sort as it was when every comparison converted the texts: the same
// quicksort on the live list, comparing the cells with CompareCells.
void SortWithCompareCells(s9::ui::ListView& list, int column, bool ascending, int first, int last,
                          bool numeric) {
  // A copy, not a reference: the swaps below move rows of the live list, and the pivot's own row
  // may be among them.
  const std::string pivot = list.CellText((first + last) / 2, column);
  auto cell = [&](int row) -> const std::string& { return list.CellText(row, column); };
  // The comparison result that means "belongs ahead of the pivot": -1 when ascending, 1 when
  // descending.
  const int before = ascending ? -1 : 1;
  int left = first, right = last;
  while (left <= right) {
    while (left < last && CompareCells(cell(left), pivot, numeric) == before) ++left;
    while (right > first && CompareCells(cell(right), pivot, numeric) == -before) --right;
    // The scans have crossed, so the range is already split. A swap now would undo the partition.
    if (right < left) break;
    // Rows with equal cells stay where they are, which also covers left and right meeting on one
    // row. Swapping them would change the order of the rows and could add notices the real sort
    // doesn't send.
    if (CompareCells(cell(left), cell(right), numeric) != 0) list.SwapItems(left, right);
    ++left;
    --right;
  }
  // Here right is below left, and a row between them equals the pivot and is in place. Sorting 3,
  // 1, 2 upwards: the pivot is 1, the swap of rows 0 and 1 gives 1, 3, 2 with left 1 and right 0,
  // and only rows 1 to 2 are sorted further.
  if (first < right) SortWithCompareCells(list, column, ascending, first, right, numeric);
  if (left < last) SortWithCompareCells(list, column, ascending, left, last, numeric);
}

// A cell text from pieces that test each rule of the comparison: names in
// GBK order, ASCII, numbers with blanks and signs, characters GBK lacks
// ("?" in GBK, as is "?" itself), escaped bytes, and broken UTF-8 (lone and
// truncated sequences, a text cut inside a character another text completes,
// overlong forms, surrogates).
std::string RandomCell(std::mt19937& random) {
  static const char* const kPieces[] = {"张",
                                        "刘",
                                        "关",
                                        "曹",
                                        "啊",
                                        "一",
                                        "诸葛",
                                        "司马",
                                        "a",
                                        "B",
                                        "z",
                                        "?",
                                        " ",
                                        "-",
                                        "+",
                                        "0",
                                        "7",
                                        "12",
                                        "99",
                                        "-3",
                                        " 42",
                                        "\t5x",
                                        "9223372036854775807",
                                        "😀",
                                        "é",
                                        "\xEF\x9E\x80",
                                        "\xEF\x9F\xBF",
                                        "\x80",
                                        "\xE5",
                                        "\xE5\x88",
                                        "\xC0\xAF",
                                        "\xED\xA0\x80",
                                        "\xF8",
                                        "\xFF",
                                        "\xE5\x88\x98",
                                        "\xF0\x9F\x98",
                                        "\xF0\x9F"};
  constexpr int kCount = sizeof kPieces / sizeof kPieces[0];
  std::string text;
  // Zero to three pieces, so empty cells occur too. They join without a separator: "-" and "7"
  // make -7, and "\xE5\x88" followed by "\x80" completes a character.
  for (int n = static_cast<int>(random() % 4); n > 0; --n) text += kPieces[random() % kCount];
  return text;
}

// One notice as the list sent it. Whole sequences are compared, so a swap made at another moment
// shows even if the final order agrees.
struct Event {
  int item;
  unsigned oldState, newState;
  bool operator==(const Event&) const = default;
};

struct RandomList {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::ListView list{&form, "L"};
  std::vector<Event> events;
  // The generator is taken by value, so two lists given equally seeded generators and the same row
  // count get identical rows, selection and focus.
  RandomList(std::mt19937 random, int rows) {
    list.SetSingleSelection(false);
    AddListColumn(list, "c", 40, 0);
    for (int row = 0; row < rows; ++row) {
      s9::ui::ListViewItem item;
      item.cells = {RandomCell(random)};
      // The row's first position, so Order() reads as the permutation the sort made.
      item.data = row;
      item.state = random() % 5 == 0 ? kStateSelected : 0;
      list.InsertItem(std::move(item));
    }
    if (rows > 0)
      list.SetItemState(static_cast<int>(random() % rows), kStateFocused, kStateFocused);
    // Set last, so that events holds only what the sort causes and not the notices of the setup.
    // The handler keeps this, so the object must stay where it was built.
    list.OnNotify = [this](const s9::ui::ListViewNotification& n) {
      events.push_back({n.item, n.oldState, n.newState});
    };
  }
  std::vector<std::int64_t> Order() const {
    std::vector<std::int64_t> order;
    for (const auto& item : list.Items()) order.push_back(item.data);
    return order;
  }
};

TEST(SortListByColumn, MovesTheRowsAsComparingTheCellsDoes) {
  // Both must make the same swaps, for the selection notices come in their order.
  std::mt19937 random(24);
  for (int trial = 0; trial < 3000; ++trial) {
    // The first 2500 trials have 1 to 40 rows, the other 500 up to 400.
    const int rows = 1 + static_cast<int>(random() % (trial < 2500 ? 40 : 400));
    const std::uint32_t seed = random();
    const bool ascending = random() % 2, numeric = random() % 2;
    // Two trials in three, on average, sort the whole list. The rest take a range inside it, which
    // may be a single row.
    int first = 0, last = -1;
    if (random() % 3 == 0) {
      first = static_cast<int>(random() % rows);
      last = first + static_cast<int>(random() % (rows - first));
    }
    RandomList expected(std::mt19937(seed), rows), actual(std::mt19937(seed), rows);
    // The reference knows no -1 for the end, so it is turned into the last index here.
    SortWithCompareCells(expected.list, 0, ascending, first, last == -1 ? rows - 1 : last, numeric);
    SortListByColumn(actual.list, 0, ascending, first, last, numeric);
    ASSERT_EQ(actual.Order(), expected.Order()) << "trial " << trial;
    ASSERT_EQ(actual.events, expected.events) << "trial " << trial;
  }
}

TEST(SortOnColumnClick, SameColumnReversesAnotherStartsDescending) {
  SortFixture f({"2", "3", "1"});
  // A fresh memory stands at column 0, descending. The click on column 1 is therefore a change of
  // column and starts descending, and the second click on it reverses.
  ListSortMemory memory;
  SortOnColumnClick(f.list, memory, 1, true);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"3", "2", "1"}));
  SortOnColumnClick(f.list, memory, 1, true);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"1", "2", "3"}));
  SortOnColumnClick(f.list, memory, 0, false);
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"r2", "r1", "r0"}));
  EXPECT_EQ(memory.column, 0);
  EXPECT_FALSE(memory.ascending);

  SortFixture fresh({"2", "3", "1"});
  ListSortMemory freshMemory;
  // The same starting memory makes this click count as a repeat, so it reverses to ascending.
  SortOnColumnClick(fresh.list, freshMemory, 0, false);  // column 0 on a fresh page: ascending
  EXPECT_EQ(fresh.Column(0), (std::vector<std::string>{"r0", "r1", "r2"}));
  EXPECT_TRUE(freshMemory.ascending);
}

}  // namespace
}  // namespace savewright
