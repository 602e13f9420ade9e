/*
 * Keeps a list's columns, rows and row states and reports state changes through OnNotify. SetItem,
 * SetItemState and the person's clicks change a state through ChangeState, which stores it before
 * notifying; SwapItems moves states along with their rows and so builds its notifications itself.
 * Inserting and rewriting rows notify nobody. Rows removed by DeleteAllItems wait in spare_ until
 * RewriteItems finds the list empty and takes their storage back. The User methods check
 * PersonCanReach first and hold a PersonAction until their handlers have returned.
 */
#include "common/ui/ListView.h"

#include <algorithm>
#include <utility>
#include "common/ui/PersonAction.h"

namespace s9::ui {
namespace {
// CellText returns a reference, so a missing cell needs a string that outlives the call.
const std::string kEmpty;
}

void ListView::AddColumn(ListViewColumn column) {
  columns_.push_back(std::move(column));
  Changed();
}

void ListView::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  columns_[column].width = width;
  Changed();
}

void ListView::ClearColumns() {
  columns_.clear();
  Changed();
}

int ListView::InsertItem(ListViewItem item, int row) {
  // Any row outside 0..Count(), the default -1 included, means append.
  if (row < 0 || row > Count()) row = Count();
  items_.insert(items_.begin() + row, std::move(item));
  Changed();
  return row;
}

void ListView::DeleteAllItems() {
  // The swap keeps the removed rows with their strings in spare_; what spare_ held before is
  // destroyed by the clear.
  items_.swap(spare_);
  items_.clear();
  top_ = 0;
  Changed();
}

void ListView::RewriteItems(int count,
                            const std::function<void(int row, ListViewItem& item)>& write) {
  // A list that still has rows reuses those in place instead.
  if (items_.empty()) items_.swap(spare_);
  items_.resize(count < 0 ? 0 : count);
  for (int row = 0; row < Count(); ++row) {
    ListViewItem& item = items_[row];
    // The cells are not reset: a reused row still holds its old texts, so `write` must set or
    // clear every cell.
    item.data = 0;
    item.image = -1;
    item.state = 0;
    write(row, item);
  }
  top_ = 0;
  Changed();
}

const std::string& ListView::CellText(int row, int column) const {
  if (row < 0 || row >= Count() || column < 0) return kEmpty;
  const auto& cells = items_[row].cells;
  return column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

void ListView::SetCellText(int row, int column, std::string text) {
  if (row < 0 || row >= Count() || column < 0) return;
  auto& cells = items_[row].cells;
  if (column >= static_cast<int>(cells.size())) {
    // A line is set cell by cell: room for all its columns at the first.
    if (cells.capacity() < columns_.size()) cells.reserve(columns_.size());
    // Skipped columns become empty cells: setting column 3 of a row with one cell grows it to
    // four, with 1 and 2 blank.
    cells.resize(column + 1);
  }
  cells[column] = std::move(text);
  Changed();
}

void ListView::SetItemData(int row, std::int64_t data) {
  items_.at(row).data = data;
  Changed();
}

void ListView::SetItem(int row, ListViewItem item) {
  unsigned state = item.state;
  // The row keeps its old state through the replacement, so that ChangeState below can compare old
  // with new and notify.
  item.state = items_.at(row).state;
  items_[row] = std::move(item);
  Changed();
  ChangeState(row, state);
}

void ListView::SetItemState(int row, unsigned state, unsigned mask) {
  if (row == -1) {
    for (int r = 0; r < Count(); ++r) SetItemState(r, state, mask);
    return;
  }
  if (row < 0 || row >= Count()) return;
  // Bits outside the mask survive: a focused row (0x1) given state 0x2 with mask 0x2 becomes 0x3,
  // with mask 0x3 it becomes 0x2.
  unsigned next = (items_[row].state & ~mask) | (state & mask);
  // Only one row holds the focus.
  if ((next & kStateFocused) && !(items_[row].state & kStateFocused)) {
    for (int r = 0; r < Count(); ++r)
      if (r != row && (items_[r].state & kStateFocused))
        ChangeState(r, items_[r].state & ~kStateFocused);
  }
  // Other rows are deselected before this one is selected, so handlers do not see two selected
  // rows on the way.
  if (single_ && (next & kStateSelected) && !(items_[row].state & kStateSelected)) {
    for (int r = 0; r < Count(); ++r)
      if (r != row && (items_[r].state & kStateSelected))
        ChangeState(r, items_[r].state & ~kStateSelected);
  }
  ChangeState(row, next);
}

void ListView::SwapItems(int a, int b) {
  if (a == b) return;
  std::swap(items_.at(a), items_.at(b));
  Changed();
  // These are read after the swap, so stateB is what row a had before. With row 0 selected and row
  // 1 not, swapping them reports 2 to 0 for row 0 and 0 to 2 for row 1.
  const unsigned stateA = items_[a].state, stateB = items_[b].state;
  if (stateA == stateB) return;
  for (auto [row, oldState] : {std::pair{a, stateB}, std::pair{b, stateA}}) {
    ListViewNotification n{ListViewNotification::Code::ItemChanged, this, row};
    n.changed = kChangedState;
    n.oldState = oldState;
    n.newState = items_[row].state;
    Notify(n);
  }
}

std::vector<int> ListView::SelectedRows() const {
  std::vector<int> rows;
  for (int r = 0; r < Count(); ++r)
    if (items_[r].state & kStateSelected) rows.push_back(r);
  return rows;
}

int ListView::SelectedCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const ListViewItem& i) {
    return i.state & kStateSelected;
  }));
}

int ListView::FocusedRow() const {
  for (int r = 0; r < Count(); ++r)
    if (items_[r].state & kStateFocused) return r;
  return -1;
}

void ListView::EnsureVisible(int row) {
  if (row < 0 || row >= Count()) return;
  top_ = row;
  Changed();
}

void ListView::UserClickRow(int row) {
  if (!PersonCanReach() || row < 0 || row >= Count()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  for (int r = 0; r < Count(); ++r)
    if (r != row && (items_[r].state & (kStateSelected | kStateFocused)))
      ChangeState(r, items_[r].state & ~(kStateSelected | kStateFocused));
  // Click follows the state changes, and is raised even when the row was already selected and
  // focused and nothing changed.
  ChangeState(row, items_[row].state | kStateSelected | kStateFocused);
  Notify({ListViewNotification::Code::Click, this, row});
}

void ListView::UserDblClickRow(int row) {
  if (!PersonCanReach() || row < 0 || row >= Count()) return;
  PersonAction action(*this);
  // The click's own PersonAction nests inside this one, so both notifications belong to one outer
  // action.
  UserClickRow(row);
  Notify({ListViewNotification::Code::DblClick, this, row});
}

void ListView::UserSelectRows(const std::vector<int>& rows) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  for (int r = 0; r < Count(); ++r)
    if ((items_[r].state & kStateSelected) && std::find(rows.begin(), rows.end(), r) == rows.end())
      ChangeState(r, items_[r].state & ~kStateSelected);
  // The focus moves along with each row and ends on the last one; with single selection that row
  // alone stays selected.
  for (int row : rows) {
    SetItemState(row, kStateSelected | kStateFocused, kStateSelected | kStateFocused);
    Notify({ListViewNotification::Code::Click, this, row});
  }
}

void ListView::UserColumnClick(int column) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  ListViewNotification n{ListViewNotification::Code::ColumnClick, this};
  n.column = column;
  Notify(n);
}

void ListView::ChangeState(int row, unsigned state) {
  unsigned old = items_[row].state;
  if (old == state) return;
  // Stored before Notify, so a handler that reads the list finds the new state.
  items_[row].state = state;
  Changed();
  ListViewNotification n{ListViewNotification::Code::ItemChanged, this, row};
  n.changed = kChangedState;
  n.oldState = old;
  n.newState = state;
  Notify(n);
}

void ListView::Notify(ListViewNotification n) {
  if (OnNotify) OnNotify(n);
}

}  // namespace s9::ui
