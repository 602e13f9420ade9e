/*
 * Keeps the entries in three vectors, text, colour and data, that share one row number, so
 * whatever adds or removes rows must resize all three alike. The control's own text is a copy of
 * the selected entry and is updated along with the index. The person's side goes through Open and
 * CloseUp, which bracket a pick and raise their events after the dropped state is set.
 */
#include "common/ui/ComboBox.h"

#include <algorithm>

#include "common/ui/PersonAction.h"

namespace s9::ui {

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  colors_.assign(items_.size(), std::nullopt);
  data_.assign(items_.size(), 0);
  index_ = -1;
  Control::SetText("");
  Changed();
}

void ComboBox::Clear() {
  // As SetItems({}) leaves it, keeping the storage for the refill that follows.
  items_.clear();
  colors_.clear();
  data_.clear();
  index_ = -1;
  Control::SetText("");
  Changed();
}

void ComboBox::Add(std::string item, std::optional<Color> color) {
  items_.push_back(std::move(item));
  colors_.push_back(color);
  data_.push_back(0);
  Changed();
}

void ComboBox::AddRows(std::span<const ComboRow> rows) {
  if (rows.empty()) return;
  // Room for all the rows at once, still growing geometrically.
  const std::size_t needed = items_.size() + rows.size();
  if (needed > items_.capacity()) {
    // Doubling keeps repeated small appends cheap: a full list with capacity 8 given one more row
    // reserves 16, not 9.
    const std::size_t room = std::max(needed, 2 * items_.capacity());
    items_.reserve(room);
    colors_.reserve(room);
    data_.reserve(room);
  }
  for (const ComboRow& row : rows) {
    items_.emplace_back(row.text);
    colors_.push_back(row.color);
    data_.push_back(row.data);
  }
  Changed();
}

void ComboBox::SetRows(std::span<const ComboRow> rows) {
  // Rows both lists have are overwritten in place, and the rest is cut or appended: 5 entries
  // given 7 rows reuse 5 and add 2.
  const std::size_t kept = std::min(items_.size(), rows.size());
  for (std::size_t i = 0; i < kept; ++i) {
    if (items_[i] != rows[i].text) items_[i] = rows[i].text;
    colors_[i] = rows[i].color;
    data_[i] = rows[i].data;
  }
  items_.resize(kept);
  colors_.resize(kept);
  data_.resize(kept);
  // What Clear leaves besides the entries.
  index_ = -1;
  Control::SetText("");
  // Needed even though AddRows notifies too, because it returns early when no rows are left to
  // append.
  Changed();
  AddRows(rows.subspan(kept));
}

void ComboBox::SetItem(int row, std::string item) {
  if (row < 0 || row >= Count()) return;
  items_[row] = std::move(item);
  // The control's text is a separate copy, so renaming the selected entry must refresh it.
  if (row == index_) Control::SetText(items_[row]);
  Changed();
}

void ComboBox::SetItemIndex(int index) {
  // An index out of range clears the selection instead of being ignored.
  if (index < -1 || index >= Count()) index = -1;
  if (index == index_) return;
  index_ = index;
  Control::SetText(index_ >= 0 ? items_[index_] : std::string());
  Changed();
}

std::optional<Color> ComboBox::ItemColor(int row) const {
  if (row < 0 || row >= static_cast<int>(colors_.size())) return std::nullopt;
  return colors_[row];
}

void ComboBox::SetItemColor(int row, Color color) {
  if (row < 0 || row >= static_cast<int>(colors_.size())) return;
  colors_[row] = color;
  Changed();
}

std::int64_t ComboBox::ItemData(int row) const {
  if (row < 0 || row >= static_cast<int>(data_.size())) return -1;
  return data_[row];
}

void ComboBox::SetItemData(int row, std::int64_t data) {
  if (row < 0 || row >= static_cast<int>(data_.size())) return;
  data_[row] = data;
}

void ComboBox::Open() {
  TakeFocusFromPerson();
  dropped_ = true;
  Changed();
  if (OnDropDown) OnDropDown();
}

void ComboBox::CloseUp() {
  dropped_ = false;
  Changed();
  if (OnCloseUp) OnCloseUp();
}

void ComboBox::UserChoose(int row) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  Open();
  // Compared before SetItemIndex overwrites index_; picking the selected row again opens and
  // closes the list but raises no OnClick, OnSelect or OnChange.
  bool changed = row != index_;
  SetItemIndex(row);
  if (changed) {
    if (OnClick) OnClick();
    if (OnSelect)
      OnSelect();
    else if (GetToolkit() == Toolkit::Vcl && OnChange)
      OnChange();
  }
  CloseUp();
}

void ComboBox::UserDropDown() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  Open();
  CloseUp();
}

}  // namespace s9::ui
