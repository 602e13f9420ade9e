#include "common/ui/ListBox.h"

namespace s9::ui {

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  index_ = -1;
  top_ = 0;
  Changed();
}

void ListBox::Clear() { SetItems({}); }

void ListBox::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed();
}

void ListBox::SetItem(int row, std::string item) {
  if (row < 0 || row >= Count()) return;
  if (items_[row] == item) return;
  items_[row] = std::move(item);
  Changed();
}

void ListBox::Insert(int row, std::string item) {
  if (row < 0 || row > Count()) row = Count();
  items_.insert(items_.begin() + row, std::move(item));
  if (index_ >= row) ++index_;
  Changed();
}

void ListBox::Delete(int row) {
  if (row < 0 || row >= Count()) return;
  items_.erase(items_.begin() + row);
  if (index_ == row) index_ = -1;
  else if (index_ > row) --index_;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  if (index == index_) return;
  index_ = index;
  Changed();
}

void ListBox::SetTopIndex(int top) {
  top_ = top < 0 ? 0 : top;
  Changed();
}

void ListBox::UserClickRow(int row) {
  TakeFocusFromPerson();
  SetItemIndex(row);
  if (OnClick) OnClick();
}

void ListBox::UserDblClickRow(int row) {
  UserClickRow(row);
  if (OnDblClick) OnDblClick();
}

}  // namespace s9::ui
