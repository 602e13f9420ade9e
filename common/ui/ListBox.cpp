/*
 * Keeps rows in three parallel vectors, the texts, the selection flags and the item data, which
 * must grow and shrink together. A single-select list takes its selection from index_, a
 * multi-select one from the flags, and Selected() hides the difference. Person clicks pass through
 * the same index setter as the program, then raise the events.
 */
#include "common/ui/ListBox.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
  data_.assign(items_.size(), 0);
  index_ = -1;
  top_ = 0;
  Changed();
}

void ListBox::Clear() {
  SetItems({});
}

void ListBox::Add(std::string item) {
  items_.push_back(std::move(item));
  selected_.push_back(false);
  data_.push_back(0);
  Changed();
}

void ListBox::SetItem(int row, std::string item) {
  if (row < 0 || row >= Count()) return;
  if (items_[row] == item) return;
  items_[row] = std::move(item);
  Changed();
}

void ListBox::Insert(int row, std::string item) {
  // A row out of range, such as -1, appends.
  if (row < 0 || row > Count()) row = Count();
  items_.insert(items_.begin() + row, std::move(item));
  selected_.insert(selected_.begin() + row, false);
  data_.insert(data_.begin() + row, 0);
  // Keeps the index on the same item: with index 2, inserting at row 1 makes it 3.
  if (index_ >= row) ++index_;
  Changed();
}

void ListBox::Delete(int row) {
  if (row < 0 || row >= Count()) return;
  items_.erase(items_.begin() + row);
  selected_.erase(selected_.begin() + row);
  data_.erase(data_.begin() + row);
  // Deleting the current row leaves none current; deleting one above it moves the index up with
  // its item.
  if (index_ == row)
    index_ = -1;
  else if (index_ > row)
    --index_;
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

std::int64_t ListBox::ItemData(int row) const {
  // -1 means no such row; a row whose data was not set gives 0.
  if (row < 0 || row >= Count()) return -1;
  return data_[row];
}

void ListBox::SetItemData(int row, std::int64_t data) {
  if (row < 0 || row >= Count()) return;
  data_[row] = data;
}

void ListBox::SetTabWidth(int pixels) {
  pixels = pixels < 0 ? 0 : pixels;
  if (pixels == tabWidth_) return;
  tabWidth_ = pixels;
  Changed();
}

void ListBox::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  // Switching the mode drops the flags but leaves index_ as it is.
  selected_.assign(items_.size(), false);
  Changed();
}

bool ListBox::Selected(int row) const {
  if (row < 0 || row >= Count()) return false;
  return multiSelect_ ? static_cast<bool>(selected_[row]) : row == index_;
}

void ListBox::SetSelected(int row, bool selected) {
  if (row < 0 || row >= Count()) return;
  if (!multiSelect_) {
    if (selected)
      SetItemIndex(row);
    else if (row == index_)
      SetItemIndex(-1);
    return;
  }
  if (selected_[row] == selected) return;
  selected_[row] = selected;
  Changed();
}

std::vector<int> ListBox::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < Count(); ++row)
    if (Selected(row)) rows.push_back(row);
  return rows;
}

void ListBox::UserClickRow(int row) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  // A plain click replaces the whole multiple selection with the clicked row; a click outside the
  // rows leaves the flags alone.
  if (multiSelect_ && row >= 0 && row < Count()) {
    selected_.assign(items_.size(), false);
    selected_[row] = true;
    Changed();
  }
  // A row outside the list becomes -1 here. OnClick follows even when the index did not change, so
  // clicking the current row again still raises it.
  SetItemIndex(row);
  if (OnClick) OnClick();
}

void ListBox::UserDblClickRow(int row) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  UserClickRow(row);
  if (OnDblClick) OnDblClick();
}

}  // namespace s9::ui
