// Which events a change made in code raises, toolkit by toolkit: pages rely
// on these to tell a person's change from a value they load themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace s9::ui {
namespace {

// Counts every event a control can raise for a change.
struct Counter {
  int count = 0;
  std::function<void()> Hook() {
    return [this] { ++count; };
  }
};

TEST(CodeEvents, VclCheckBoxAndRadioGroupRaiseOnClickWhenTheirStateChanges) {
  Form form("F", Toolkit::Vcl);
  CheckBox check(&form, "ChB");
  RadioGroup group(&form, "Rg");
  group.SetItems({"a", "b"});
  Counter checkClicks, groupClicks;
  check.OnClick = checkClicks.Hook();
  group.OnClick = groupClicks.Hook();

  check.SetChecked(true);
  check.SetChecked(true);
  check.SetChecked(false);
  EXPECT_EQ(checkClicks.count, 2);
  group.SetItemIndex(1);
  group.SetItemIndex(1);
  group.SetItemIndex(0);
  EXPECT_EQ(groupClicks.count, 2);
  EXPECT_FALSE(check.Focused());  // code moves no focus
}

TEST(CodeEvents, VclListsCombosGridsAndUpDownsRaiseNothing) {
  Form form("F", Toolkit::Vcl);
  ListBox list(&form, "Lb");
  ComboBox combo(&form, "Cbb");
  StringGrid grid(&form, "Sg");
  UpDown upDown(&form, "Ud");
  Counter events;
  for (Control* c : std::vector<Control*>{&list, &combo, &grid, &upDown}) {
    c->OnClick = events.Hook();
    c->OnDblClick = events.Hook();
  }
  combo.OnChange = events.Hook();
  combo.OnSelect = events.Hook();
  grid.OnSetEditText = [&](int, int, const std::string&) { ++events.count; };
  upDown.OnArrowClick = [&](UpDownButton) { ++events.count; };

  list.SetItems({"a", "b"});
  list.SetItemIndex(1);
  list.SetItem(1, "c");
  combo.SetItems({"x", "y"});
  combo.SetItemIndex(1);
  grid.SetSize(3, 3);
  grid.SetCell(1, 1, "t");
  upDown.SetPosition(4);
  EXPECT_EQ(events.count, 0);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(combo.Text(), "y");
  EXPECT_EQ(upDown.Position(), 4);
}

TEST(CodeEvents, Win32CheckAndComboSelectionRaiseNothing) {
  Dialog dialog("131", Toolkit::Win32);
  CheckBox check(&dialog, "1201");
  ComboBox combo(&dialog, "1066");
  combo.SetItems({"x", "y"});
  Counter events;
  check.OnClick = events.Hook();
  combo.OnClick = events.Hook();
  combo.OnSelect = events.Hook();
  combo.OnChange = events.Hook();
  check.SetChecked(true);  // BM_SETCHECK
  combo.SetItemIndex(1);   // CB_SETCURSEL
  EXPECT_EQ(events.count, 0);
  EXPECT_TRUE(check.Checked());
  // A person's click still raises BN_CLICKED.
  check.UserClick();
  EXPECT_EQ(events.count, 1);
  EXPECT_FALSE(check.Checked());
}

TEST(CodeEvents, SetWindowTextRaisesEnChangeEvenForTheSameText) {
  Dialog dialog("131", Toolkit::Win32);
  Edit win32(&dialog, "1007");
  Form form("F", Toolkit::Vcl);
  Edit vcl(&form, "Edit1");
  std::vector<std::string> win32Changes, vclChanges;
  win32.OnChange = [&] { win32Changes.push_back(win32.Text()); };
  vcl.OnChange = [&] { vclChanges.push_back(vcl.Text()); };
  for (const char* text : {"a", "a", ""}) {
    win32.SetText(text);
    vcl.SetText(text);
  }
  EXPECT_EQ(win32Changes, (std::vector<std::string>{"a", "a", ""}));
  EXPECT_EQ(vclChanges, (std::vector<std::string>{"a", ""}));
}

TEST(CodeEvents, DigitsOnlyEditsRefuseOtherCharacters) {
  Dialog dialog("131", Toolkit::Win32);
  Edit edit(&dialog, "1010");
  edit.SetDigitsOnly(true);
  std::vector<std::string> changes;
  edit.OnChange = [&] { changes.push_back(edit.Text()); };
  edit.UserType("1-a2 中3");
  EXPECT_EQ(edit.Text(), "123");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "123"}));
  // The program itself may put any text in (ES_NUMBER filters keys only).
  edit.SetText("-5");
  EXPECT_EQ(edit.Text(), "-5");
}

TEST(CodeEvents, MultiLineEditsKeepCrLfLineBreaks) {
  Form form("F", Toolkit::Vcl);
  Memo memo(&form, "Memo1");
  Edit edit(&form, "Edit1");
  memo.UserType("ab\ncd");
  EXPECT_EQ(memo.Text(), "ab\r\ncd");
  edit.UserType("ab\ncd");  // a single-line edit has no line to break
  EXPECT_EQ(edit.Text(), "abcd");
  memo.SetText("x\r\ny");
  EXPECT_EQ(memo.Text(), "x\r\ny");
}

// Every item-changed notification as "row:old>new" of the state bits.
struct ListViewLog {
  std::vector<std::string> changes;
  int clicks = 0;
  void Attach(ListView& view) {
    view.OnNotify = [this](const ListViewNotification& n) {
      if (n.code == ListViewNotification::Code::ItemChanged)
        changes.push_back(std::to_string(n.item) + ":" + std::to_string(n.oldState) + ">" +
                          std::to_string(n.newState));
      else if (n.code == ListViewNotification::Code::Click)
        ++clicks;
    };
  }
};

TEST(CodeEvents, ListViewRaisesItemChangedForEverySelectionOrFocusChange) {
  Dialog dialog("131", Toolkit::Win32);
  ListView view(&dialog, "1000");
  for (int i = 0; i < 3; ++i) view.InsertItem({{std::to_string(i)}});
  ListViewLog log;
  log.Attach(view);
  const unsigned sel = kStateSelected, foc = kStateFocused;

  // In code: selecting, focusing, and a second state change of the same row.
  view.SetItemState(0, sel, sel);
  view.SetItemState(1, foc, foc);
  view.SetItemState(0, sel, sel);  // no change, no notification
  view.SetItemState(-1, 0, sel);   // every row: only the selected one changes
  EXPECT_EQ(log.changes, (std::vector<std::string>{"0:0>2", "1:0>1", "0:2>0"}));
  EXPECT_EQ(log.clicks, 0);

  // By a person: the old focus and selection go, the clicked row takes both.
  log.changes.clear();
  view.UserClickRow(2);
  EXPECT_EQ(log.changes, (std::vector<std::string>{"1:1>0", "2:0>3"}));
  EXPECT_EQ(log.clicks, 1);
  EXPECT_TRUE(view.Focused());
  EXPECT_EQ(view.SelectedRows(), std::vector<int>{2});
}

// A refill that rewrites the rows in the storage the last ones left ends as
// the deletes and inserts it stands for: the new rows whole, no state, the
// top row shown, and no notification on the way.
TEST(CodeEvents, ListViewRewriteLeavesWhatDeletesAndInsertsLeave) {
  Dialog dialog("131", Toolkit::Win32);
  ListView view(&dialog, "1000");
  for (int i = 0; i < 4; ++i)
    view.InsertItem({{"old " + std::to_string(i), "a", "b"}, i + 10, i, kStateSelected});
  view.SetItemState(3, kStateFocused, kStateFocused);
  view.EnsureVisible(3);
  ListViewLog log;
  log.Attach(view);
  const auto write = [](int row, ListViewItem& item) {
    item.cells.resize(2);
    item.cells[0] = "new " + std::to_string(row);
    item.cells[1] = std::string(40, 'x');
    item.data = 100 + row;
  };
  for (bool deletedFirst : {false, true}) {
    SCOPED_TRACE(deletedFirst ? "after DeleteAllItems" : "over the rows");
    if (deletedFirst) view.DeleteAllItems();
    view.RewriteItems(2, write);
    ASSERT_EQ(view.Count(), 2);
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(view.Item(row).cells,
                (std::vector<std::string>{"new " + std::to_string(row), std::string(40, 'x')}));
      EXPECT_EQ(view.ItemData(row), 100 + row);
      EXPECT_EQ(view.Item(row).image, -1);
      EXPECT_EQ(view.ItemState(row), 0u);
    }
    EXPECT_EQ(view.TopIndex(), 0);
    EXPECT_EQ(view.FocusedRow(), -1);
    EXPECT_TRUE(log.changes.empty());
    view.RewriteItems(3, write);
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.CellText(2, 0), "new 2");
  }
}

}  // namespace
}  // namespace s9::ui
