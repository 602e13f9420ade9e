/*
 * Checks list, form and track bar behaviour under the Win32 toolkit: the number kept with a row,
 * whole rows changing places, resizing by a person and tick marks. The cases are independent, each
 * building its own form; those on events count or collect what the handlers receive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/ui/ComboBox.h"
#include "common/ui/Form.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "common/ui/TrackBar.h"

namespace s9::ui {
namespace {

TEST(ItemData, StaysWithItsRowAsRowsComeAndGo) {
  Form form{"F", Toolkit::Win32};
  ListBox list{&form, "L"};
  list.SetItems({"a", "b"});
  list.SetItemData(0, 10);
  list.SetItemData(1, 11);
  list.Insert(1, "x");
  list.SetItemData(1, 99);
  // The rows are now a=10, x=99, b=11, so dropping the first leaves 99 and 11 at 0 and 1. Index 2
  // is past the end and reads -1, while a row added there without data reads 0.
  list.Delete(0);
  EXPECT_EQ(list.ItemData(0), 99);
  EXPECT_EQ(list.ItemData(1), 11);
  EXPECT_EQ(list.ItemData(2), -1);
  list.Add("c");
  EXPECT_EQ(list.ItemData(2), 0);

  ComboBox combo{&form, "C"};
  combo.Add("a");
  combo.SetItemData(0, 7);
  EXPECT_EQ(combo.ItemData(0), 7);
  EXPECT_EQ(combo.ItemData(1), -1);
  combo.Clear();
  EXPECT_EQ(combo.ItemData(0), -1);
}

TEST(ListViewSwap, MovesRowsWholeAndReportsStateChanges) {
  Form form{"F", Toolkit::Win32};
  ListView view{&form, "V"};
  view.InsertItem({{"a", "1"}, 100, 0, 0});
  view.InsertItem({{"b", "2"}, 200, 1, kStateSelected | kStateFocused});
  std::vector<ListViewNotification> seen;
  view.OnNotify = [&](const ListViewNotification& n) { seen.push_back(n); };

  view.SwapItems(0, 1);
  EXPECT_EQ(view.CellText(0, 1), "2");
  EXPECT_EQ(view.ItemData(0), 200);
  EXPECT_EQ(view.Item(0).image, 1);
  EXPECT_EQ(view.ItemState(0), kStateSelected | kStateFocused);
  EXPECT_EQ(view.ItemState(1), 0u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].item, 0);
  EXPECT_EQ(seen[0].oldState, 0u);
  EXPECT_EQ(seen[0].newState, kStateSelected | kStateFocused);
  EXPECT_EQ(seen[1].item, 1);
  EXPECT_EQ(seen[1].newState, 0u);

  seen.clear();
  // The arguments are the new state and a mask of the bits to change, so this clears both bits on
  // row 0 and leaves the two rows with equal states.
  view.SetItemState(0, 0, kStateSelected | kStateFocused);
  seen.clear();
  view.SwapItems(0, 1);  // equal states: nothing to report
  EXPECT_TRUE(seen.empty());
}

TEST(FormResize, OnlyAResizableWindowCanBeDragged) {
  Form form{"F", Toolkit::Win32};
  form.SetBounds({0, 0, 100, 80});
  int resized = 0;
  form.OnResize = [&] { ++resized; };
  EXPECT_FALSE(form.UserResize(200, 150));
  EXPECT_EQ(form.Bounds().width, 100);
  form.SetResizable(true);
  EXPECT_TRUE(form.UserResize(200, 150));
  EXPECT_EQ(form.Bounds().width, 200);
  EXPECT_EQ(form.Bounds().height, 150);
  form.Resize(200, 150);  // no change, no event
  // The one event is the accepted drag; the refused one and the resize to the same size add
  // nothing.
  EXPECT_EQ(resized, 1);
}

TEST(TrackBarTics, ArePlacedInsideTheRangeOnly) {
  Form form{"F", Toolkit::Win32};
  TrackBar bar{&form, "T"};
  bar.SetRange(0, 15);
  bar.AddTic(4);
  bar.AddTic(16);
  EXPECT_EQ(bar.Tics(), std::vector<int>{4});
}

}  // namespace
}  // namespace s9::ui
