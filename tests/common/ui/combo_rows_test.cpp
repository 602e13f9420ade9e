/*
 * Checks that filling a combo box with many rows in one call leaves the same readable result as
 * adding the rows one at a time. Each test drives two combos side by side, one through AddRows or
 * SetRows and the other through Add and the per-row setters, and compares snapshots of both. Their
 * handlers share one counter that has to stay at zero, because filling in code is not a person's
 * action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/ComboBox.h"
#include "common/ui/Form.h"

namespace s9::ui {
namespace {

// What a person or a front-end can read back from a combo.
struct Shown {
  std::vector<std::string> items;
  std::vector<std::int64_t> data;
  std::vector<std::optional<Color>> colors;
  int index;
  std::string text;
  // Defaulted, so a field added to the struct joins the comparison by itself.
  bool operator==(const Shown&) const = default;
};

// Data and colours are gathered row by row up to Count(), so entry n of each belongs to row n.
Shown Read(const ComboBox& combo) {
  Shown shown{combo.Items(), {}, {}, combo.ItemIndex(), combo.Text()};
  for (int row = 0; row < combo.Count(); ++row) {
    shown.data.push_back(combo.ItemData(row));
    shown.colors.push_back(combo.ItemColor(row));
  }
  return shown;
}

TEST(ComboRows, LeaveWhatAddsOneByOneLeaveAndRaiseNothing) {
  Form form{"F", Toolkit::Win32};
  ComboBox bulk{&form, "B"}, single{&form, "S"};
  int events = 0, notices = 0;
  for (ComboBox* combo : {&bulk, &single}) {
    combo->OnChange = combo->OnSelect = combo->OnClick = [&events] { ++events; };
    // A row with data and the selection on it gives the bulk calls something they could disturb.
    combo->Add("first");
    combo->SetItemData(0, 5);
    combo->SetItemIndex(0);
  }
  // Attached after the first row is in place, so the count covers the AddRows calls alone.
  bulk.AddObserver([&notices](Control&) { ++notices; });

  // Long texts as well as short, so no text shares storage by chance.
  const std::string longText(40, 'x');
  // The rows hold views of their texts, so longText has to outlive them.
  std::vector<ComboRow> rows;
  // Row 0 is the short text with data 0 and colour 0x102030; row 1 is the long text with data 3
  // and no colour; row 3 is long with data 9 and colour 0x102033.
  for (int i = 0; i < 300; ++i)
    rows.push_back({i % 2 ? std::string_view(longText) : std::string_view("短"), i * 3,
                    i % 3 ? std::nullopt : std::optional<Color>(0x102030 + i)});
  // In several calls, so the storage grows more than once.
  bulk.AddRows(std::span(rows).first(1));
  bulk.AddRows({});
  bulk.AddRows(std::span(rows).subspan(1, 100));
  // The calls bring 1, 100 and 199 rows, which with "first" makes 301.
  bulk.AddRows(std::span(rows).subspan(101));
  for (const ComboRow& row : rows) {
    single.Add(std::string(row.text));
    single.SetItemData(single.Count() - 1, row.data);
    if (row.color) single.SetItemColor(single.Count() - 1, *row.color);
  }

  EXPECT_EQ(Read(bulk), Read(single));
  EXPECT_EQ(bulk.Count(), 301);
  EXPECT_EQ(bulk.ItemIndex(), 0);
  EXPECT_EQ(bulk.Text(), "first");
  EXPECT_EQ(events, 0);
  // Each call that adds a row tells the observers; the empty one does not.
  EXPECT_EQ(notices, 3);

  // Starting again from empty, this time with the colour handed to Add.
  bulk.Clear();
  single.Clear();
  bulk.AddRows(rows);
  for (const ComboRow& row : rows) {
    single.Add(std::string(row.text), row.color);
    single.SetItemData(single.Count() - 1, row.data);
  }
  EXPECT_EQ(Read(bulk), Read(single));
  EXPECT_EQ(bulk.ItemIndex(), -1);
}

TEST(ComboRows, SetLeavesWhatAClearAndItsAddsLeave) {
  Form form{"F", Toolkit::Win32};
  ComboBox set{&form, "B"}, cleared{&form, "S"};
  int events = 0;
  for (ComboBox* combo : {&set, &cleared})
    combo->OnChange = combo->OnSelect = combo->OnClick = [&events] { ++events; };

  // The rows built below only view these strings, so the array has to live as long as they do.
  const std::string texts[] = {"甲", "乙", "a text too long to be kept inside the string", "丁",
                               ""};
  std::vector<ComboRow> all;
  for (int i = 0; i < 5; ++i)
    all.push_back({texts[i], 10 + i, i == 2 ? std::optional<Color>(0xFF00FF) : std::nullopt});
  std::vector<ComboRow> changed = all;
  // Row 1 changes in text, data and colour, while row 2 loses nothing but its colour.
  changed[1] = {"乙乙", 99, 0x123456};
  changed[2].color = std::nullopt;
  // Growing, the same again, one entry changed, shrinking, emptied, refilled.
  const std::vector<std::vector<ComboRow>> fills = {{all[0], all[1]}, all, all, changed,
                                                    {changed[0]},     {},  all};
  for (const std::vector<ComboRow>& rows : fills) {
    // Dirties both combos before each fill, so a selection, colour or data value that survives
    // SetRows shows up. In the first round, and after the empty fill, there are no rows: the index
    // is then -1 and row 0 does not exist.
    for (ComboBox* combo : {&set, &cleared}) {
      combo->SetItemIndex(combo->Count() - 1);
      combo->SetItemColor(0, 0x000001);
      combo->SetItemData(0, -7);
    }
    set.SetRows(rows);
    cleared.Clear();
    for (const ComboRow& row : rows) {
      cleared.Add(std::string(row.text), row.color);
      cleared.SetItemData(cleared.Count() - 1, row.data);
    }
    EXPECT_EQ(Read(set), Read(cleared)) << rows.size();
    EXPECT_EQ(set.ItemIndex(), -1);
    EXPECT_EQ(set.Text(), "");
  }
  EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace s9::ui
