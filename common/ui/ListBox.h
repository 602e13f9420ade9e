#pragma once
// A list of text lines (VCL TListBox, Win32 LISTBOX). Setting the index in
// code raises nothing; a person's click selects the row and raises OnClick
// (LBN_SELCHANGE), a double click then raises OnDblClick.
// A multiple-selection list (VCL MultiSelect with ExtendedSelect) keeps a
// selected state per row; its index is the focused row, and a plain click
// selects the clicked row alone. Setting selection in code raises nothing.
// Each row may carry an integer of the program's (Win32 LB_SETITEMDATA),
// 0 until set, which stays with the row as rows come and go.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

class ListBox : public Control {
 public:
  ListBox(Control* parent, std::string name) : Control(parent, std::move(name), Kind::ListBox) {}
  bool CanFocus() const override { return true; }

  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  void SetItems(std::vector<std::string> items);
  void Clear();
  void Add(std::string item);
  void SetItem(int row, std::string item);
  void Insert(int row, std::string item);
  void Delete(int row);
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  // First visible row, as a scrolled list shows it.
  int TopIndex() const { return top_; }
  void SetTopIndex(int top);
  // The row's data; -1 for a row that does not exist (LB_ERR).
  std::int64_t ItemData(int row) const;
  void SetItemData(int row, std::int64_t data);

  // Pixels between the tab stops a tab in a row moves its text to, counted
  // from the text's left edge (Win32 LB_SETTABSTOPS with one stop, turned
  // into pixels by the program); 0 leaves tabs to the toolkit's own stops.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int pixels);

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  // A single-selection list's only selected row is its index.
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);
  std::vector<int> SelectedRows() const;

  void UserClickRow(int row);
  void UserDblClickRow(int row);

 private:
  std::vector<std::string> items_;
  std::vector<bool> selected_;  // per row, multiple selection only
  std::vector<std::int64_t> data_;
  bool multiSelect_ = false;
  int tabWidth_ = 0;
  int index_ = -1;
  int top_ = 0;
};

}  // namespace s9::ui
