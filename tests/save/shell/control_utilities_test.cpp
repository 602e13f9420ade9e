/*
 * Exercises the helpers that the pages use on lists, combo boxes, edits and list views, together
 * with the lookup of dialog items by number. Each test builds its own form and controls, acts
 * through the helpers, and then reads the result back from the helpers or from the control itself.
 * Rows and entries carry a number besides their text, and several checks turn on telling that
 * number from the position.
 */
#include "save/shell/ControlUtilities.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "common/ui/ScriptedServices.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {
namespace {

using s9::ui::ListViewNotification;

TEST(ControlUtilities, EntriesCarryTheirData) {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::ListBox list{&form, "L"};
  ListAddEntry(list, 0, 30, "a");
  ListAddEntry(list, 1, 31, "b");
  // Inserting at 1 pushes "b" down, so the order is a, x, b and index 2 carries 31.
  ListInsertEntry(list, 1, 99, "x");
  // Starts at a value that is no right answer, so the check sees that -1 is written when nothing
  // is selected.
  int index = 7;
  EXPECT_EQ(ListSelectedData(list, &index), -1);
  EXPECT_EQ(index, -1);
  ListSelect(list, 2);
  EXPECT_EQ(ListSelectedData(list, &index), 31);
  EXPECT_EQ(index, 2);
  ListDeleteEntry(list, 0);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"x", "b"}));

  s9::ui::ComboBox combo{&form, "C"};
  ComboAddEntry(combo, 0, 255, "无");
  ComboAddEntry(combo, 1, 7, "a");
  ComboAddEntry(combo, 2, 7, "b");
  // Two entries carry 7; the first of them, at index 1, is the one found.
  EXPECT_EQ(ComboFindData(combo, 7), 1);
  EXPECT_EQ(ComboFindData(combo, 8), -1);
  EXPECT_EQ(ComboSelectedData(combo), -1);
  ComboSelect(combo, 0);
  EXPECT_EQ(ComboSelectedData(combo), 255);
}

// A page reaches its controls through its dialog items; a number the
// template lacks, or a control taken for another kind, fails at once
// instead of leaving a utility to do nothing.
TEST(ControlUtilities, DialogItemsRefuseAMissingNumberOrAnotherKind) {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  DialogItems items;
  const DialogItem table[] = {{ItemKind::Edit, 1007, {0, 0, 10, 10}},
                              {ItemKind::ComboBox, 1009, {0, 0, 10, 10}}};
  items.Create(form, table);
  EXPECT_EQ(items.Get<s9::ui::ComboBox>(1009).Name(), "1009");
  // The typed and the untyped lookup must return the same object, not a copy, hence the comparison
  // of addresses.
  EXPECT_EQ(&items.Get(1007), &items.Get<s9::ui::Edit>(1007));
  EXPECT_THROW(items.Get(1008), std::logic_error);
  EXPECT_THROW(items.Get<s9::ui::ComboBox>(1007), std::logic_error);
  EXPECT_TRUE(items.Has(1007));
  EXPECT_FALSE(items.Has(1008));

  // A group of one kind resolves when it is made, so a wrong number or kind
  // stops the page from being built.
  const int mixed[] = {1009, 1007};
  EXPECT_THROW(ControlGroup<s9::ui::ComboBox>(items, mixed), std::logic_error);
  const int combo[] = {1009};
  const ControlGroup<s9::ui::ComboBox> combos(items, combo);
  EXPECT_EQ(&combos[0], &items.Get<s9::ui::ComboBox>(1009));
  EXPECT_EQ(combos.Size(), 1u);
  EXPECT_THROW(combos[1], std::out_of_range);
}

TEST(ControlUtilities, TextsAreNumbersAndAtMost255Bytes) {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::Edit edit{&form, "E"};
  int changes = 0;
  edit.OnChange = [&] { ++changes; };
  SetNumberText(edit, -42);
  EXPECT_EQ(edit.Text(), "-42");
  EXPECT_EQ(changes, 1);  // SetWindowText sends EN_CHANGE
  SetControlText(edit, std::string(300, 'x'));
  EXPECT_EQ(GetControlText(edit).size(), 255u);
  // The character takes 3 bytes in UTF-8 and 2 in GBK, so by either count the text runs past 255
  // with the limit falling inside it. The whole character is dropped and 254 bytes remain.
  SetControlText(edit, std::string(254, 'x') + "中");  // the character would be cut in half
  EXPECT_EQ(GetControlText(edit), std::string(254, 'x'));
}

TEST(ControlUtilities, ListViewRowsAndNotifications) {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::ListView view{&form, "V"}, other{&form, "W"};
  // Both columns are inserted at position 0, so the later one, "a", ends up in front of "b".
  AddListColumn(view, "b", 40, 0);
  AddListColumn(view, "a", 30, 0);
  EXPECT_EQ(view.Columns()[0].text, "a");
  SetListCell(view, 0, "first", 0, 12);
  SetListCell(view, 1, "second", 0);
  SetListCell(view, 1, "cell", 1);
  EXPECT_EQ(ListRowData(view, 0), 12);
  EXPECT_EQ(ListRowData(view, 1), 1);  // data -1: the row's index
  EXPECT_EQ(view.Item(1).image, 1);
  EXPECT_EQ(view.CellText(1, 1), "cell");
  // There is no row 2, and -1 says so. Row 1 gave its index instead, because it exists but was
  // added without data.
  EXPECT_EQ(ListRowData(view, 2), -1);
  EXPECT_EQ(GetFirstCellText(view, 1), "second");

  SelectRow(view, 0);
  SelectRow(view, 1);
  FocusRow(view, 1);
  EXPECT_EQ(SelectedRowCount(view), 2);
  // The search starts after the given row, so -1 begins at the top, and passing each result back
  // in walks the selection until -1 comes back.
  EXPECT_EQ(NextSelectedRow(view, -1), 0);
  EXPECT_EQ(NextSelectedRow(view, 0), 1);
  EXPECT_EQ(NextSelectedRow(view, 1), -1);
  EXPECT_EQ(NextFocusedRow(view, -1), 1);

  ListViewNotification header{ListViewNotification::Code::ColumnClick, &view};
  header.column = 3;
  // One result carries three meanings: a header click gives the column plus one (3 gives 4), a
  // newly selected row gives -1, and 0 means nothing to act on, which is also the answer for a
  // notice from another list.
  EXPECT_EQ(ClassifyListNotification(view, header), 4);
  EXPECT_EQ(ClassifyListNotification(other, header), 0);
  ListViewNotification selected{ListViewNotification::Code::ItemChanged, &view, 0};
  selected.changed = s9::ui::kChangedState;
  selected.newState = s9::ui::kStateSelected;
  EXPECT_EQ(ClassifyListNotification(view, selected), -1);
  selected.newState = 0;  // a row losing its selection
  EXPECT_EQ(ClassifyListNotification(view, selected), 0);
  ListViewNotification click{ListViewNotification::Code::Click, &view, 0};
  EXPECT_EQ(ClassifyListNotification(view, click), 0);

  ClearList(view);
  EXPECT_EQ(view.Count(), 0);
}

TEST(ControlUtilities, WindowsErrorBox) {
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  ReportWindowsError(services, "Code1", 1400);
  // The log itself adds one newline after the box's text, so the other belongs to the message.
  EXPECT_EQ(log.str(), "box Tell Me This Error | Code1 failed: GetLastError returned 1400\n\n");
}

}  // namespace
}  // namespace savewright
