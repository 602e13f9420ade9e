/*
 * Checks which rows a list box reports as selected after clicks, selection in code, deletion and
 * new items. With multi-select on, the selection is a set of rows; with it off, it follows the
 * item index.
 */
#include <gtest/gtest.h>

#include "common/ui/Form.h"
#include "common/ui/ListBox.h"

namespace s9::ui {
namespace {

TEST(ListBoxMultiSelect, ClickSelectsTheRowAloneAndCodeSelectsSilently) {
  Form form("F", Toolkit::Vcl);
  ListBox list(&form, "L");
  list.SetMultiSelect(true);
  list.SetItems({"a", "b", "c", "d"});
  int clicks = 0;
  list.OnClick = [&] {
    ++clicks;
    // The handler sees the clicked row as the index and may reselect freely.
    EXPECT_EQ(list.ItemIndex(), 2);
    list.SetSelected(0, true);
  };
  list.SetSelected(1, true);
  list.SetSelected(3, true);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1, 3}));
  EXPECT_EQ(clicks, 0);

  // The click drops rows 1 and 3 and selects row 2; the handler then adds row 0, giving {0, 2}.
  list.UserClickRow(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Focused());
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2}));

  // Row 0 takes its selection with it, and the selected row 2 moves up to 1.
  list.Delete(0);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1}));
  list.SetItems({"x", "y"});
  EXPECT_TRUE(list.SelectedRows().empty());
}

TEST(ListBoxMultiSelect, SingleSelectionListReportsItsIndex) {
  Form form("F", Toolkit::Vcl);
  ListBox list(&form, "L");
  list.SetItems({"a", "b"});
  EXPECT_TRUE(list.SelectedRows().empty());
  list.SetSelected(1, true);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1}));
  // Deselecting the current row leaves no index.
  list.SetSelected(1, false);
  EXPECT_EQ(list.ItemIndex(), -1);
}

}  // namespace
}  // namespace s9::ui
