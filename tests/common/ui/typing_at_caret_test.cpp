/*
 * Tests typing at a caret or over a selection in an Edit, a Memo, a SpinEdit and a grid cell, and
 * the notices controls send to observers. UserTypeAt takes a start, the length to replace and the
 * text, and returns the caret afterwards. The fixture's handler also records text set by the
 * program, so cases clear the record before they type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "common/ui/SpinEdit.h"
#include "common/ui/StringGrid.h"

namespace s9::ui {
namespace {

struct EditFixture {
  Form form{"F", Toolkit::Vcl};
  Edit edit{&form, "E"};
  std::vector<std::string> changes;
  EditFixture() {
    edit.OnChange = [this] { changes.push_back(edit.Text()); };
  }
};

TEST(TypingAtCaret, InsertsReplacesAndDeletesOneChangePerKeystroke) {
  EditFixture f;
  f.edit.SetText("abcd");
  f.changes.clear();

  EXPECT_EQ(f.edit.UserTypeAt(2, 0, "XY"), 4u);
  EXPECT_EQ(f.changes, (std::vector<std::string>{"abXcd", "abXYcd"}));
  EXPECT_TRUE(f.edit.Focused());

  f.changes.clear();
  // Positions count UTF-8 bytes: the selection is four bytes from 1, and the new character's three
  // bytes put the caret at 1 + 3 = 4.
  EXPECT_EQ(f.edit.UserTypeAt(1, 4, "中"), 4u);  // "bXYc" replaced by one character
  EXPECT_EQ(f.changes, (std::vector<std::string>{"a中d"}));

  f.changes.clear();
  EXPECT_EQ(f.edit.UserTypeAt(1, 3, ""), 1u);  // Backspace over the CJK character
  EXPECT_EQ(f.changes, (std::vector<std::string>{"ad"}));
  EXPECT_EQ(f.edit.UserTypeAt(1, 0, ""), 1u);  // nothing selected: nothing deleted
  EXPECT_EQ(f.changes.size(), 1u);
}

TEST(TypingAtCaret, FiltersAndMaximumLengthCountGbkBytes) {
  EditFixture f;
  f.edit.SetMaxLength(4);
  f.edit.SetText("ab");
  f.changes.clear();
  // "中" is two GBK bytes: "a中b" fits, a second one does not.
  EXPECT_EQ(f.edit.UserTypeAt(1, 0, "中中"), 4u);
  EXPECT_EQ(f.edit.Text(), "a中b");
  // Replacing a selection frees its room first.
  f.edit.UserTypeAt(0, 1, "xy");
  // The text was full at four GBK bytes. Taking out "a" leaves three, so "x" fits and "y" is
  // refused.
  EXPECT_EQ(f.edit.Text(), "x中b");

  f.edit.SetDigitsOnly(true);
  f.edit.SetMaxLength(0);
  f.edit.SetText("");
  f.changes.clear();
  f.edit.UserTypeAt(0, 0, "1a2");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"1", "12"}));
}

TEST(TypingAtCaret, HandlerRewriteMovesTheCaretToTheEnd) {
  EditFixture f;
  f.edit.OnChange = [&] {
    if (f.edit.Text() == "7") f.edit.SetText("700");
  };
  // The handler turns "7" into "700" before the second key, which moves the caret to 3. The "5"
  // then lands there, giving "7005" and caret 4.
  EXPECT_EQ(f.edit.UserTypeAt(0, 0, "75"), 4u);
  EXPECT_EQ(f.edit.Text(), "7005");
}

TEST(TypingAtCaret, UserTypeStillReplacesTheWholeText) {
  EditFixture f;
  f.edit.SetText("old");
  f.changes.clear();
  f.edit.UserType("ne");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"n", "ne"}));
  f.edit.UserType("");
  EXPECT_EQ(f.edit.Text(), "");
}

TEST(TypingAtCaret, MemoEnterTypesCrLfAndSpinEditKeepsItsFilter) {
  Form form("F", Toolkit::Vcl);
  Memo memo(&form, "M");
  memo.UserTypeAt(0, 0, "a\nb");
  EXPECT_EQ(memo.Text(), "a\r\nb");

  SpinEdit spin(&form, "S");
  spin.SetRange(0, 500);
  spin.SetValue(12);
  // With a minimum of 0 the minus sign is dropped, as is "x"; only "3" goes in, after the "1".
  spin.UserTypeAt(1, 0, "-x3");
  EXPECT_EQ(spin.Text(), "132");
}

TEST(TypingAtCaret, GridEditorTypesIntoTheSelectedCell) {
  Form form("F", Toolkit::Vcl);
  StringGrid grid(&form, "G");
  grid.SetSize(3, 3);
  grid.SetEditable(true);
  std::vector<std::string> edits;
  grid.OnSetEditText = [&](int col, int row, const std::string& text) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    edits.push_back(text);
  };
  grid.UserEditCell(2, 1, "15");
  EXPECT_EQ(edits, (std::vector<std::string>{"1", "15"}));
  EXPECT_EQ(grid.UserTypeInCell(1, 0, "0"), 2u);
  EXPECT_EQ(grid.Cell(2, 1), "105");
  EXPECT_EQ(grid.UserTypeInCell(0, 3, ""), 0u);
  EXPECT_EQ(edits.back(), "");

  grid.SetEditable(false);
  grid.UserTypeInCell(0, 0, "9");
  EXPECT_EQ(grid.Cell(2, 1), "");
}

TEST(ControlNotices, ParentHearsChildrenComeAndGoAndControlAnnouncesItsEnd) {
  Form form("F", Toolkit::Vcl);
  int formNotices = 0;
  form.AddObserver([&](Control&) { ++formNotices; });
  bool sawEnd = false;
  {
    Edit edit(&form, "E");
    EXPECT_EQ(formNotices, 1);
    // Each notice overwrites the flag, so the value left is that of the last one, sent as the Edit
    // is destroyed.
    edit.AddObserver([&](Control& c) { sawEnd = c.Destroying(); });
  }
  EXPECT_TRUE(sawEnd);
  EXPECT_EQ(formNotices, 2);
}

}  // namespace
}  // namespace s9::ui
