#pragma once
// A list of text lines (VCL TListBox, Win32 LISTBOX). Setting the index in
// code raises nothing; a person's click selects the row and raises OnClick
// (LBN_SELCHANGE), a double click then raises OnDblClick.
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

  void UserClickRow(int row);
  void UserDblClickRow(int row);

private:
  std::vector<std::string> items_;
  int index_ = -1;
  int top_ = 0;
};

}  // namespace s9::ui
