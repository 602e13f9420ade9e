#pragma once
// A Win32 report-style list view. Every change of a row's selection or focus
// state, made in code or by a person, raises an item-changed notification
// (LVN_ITEMCHANGED) with the old and new state; a person's click then raises
// NM_CLICK, a header click LVN_COLUMNCLICK.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

// Row state bits, as LVIS_FOCUSED and LVIS_SELECTED.
constexpr unsigned kStateFocused = 0x1;
constexpr unsigned kStateSelected = 0x2;
// The changed-part bit of an item-changed notification (LVIF_STATE).
constexpr unsigned kChangedState = 0x8;

struct ListViewColumn {
  std::string text;
  int width = 50;
  bool rightAligned = false;
};

struct ListViewItem {
  std::vector<std::string> cells;
  std::int64_t data = 0;  // the row's item data (LPARAM)
  int image = -1;
  unsigned state = 0;
};

struct ListViewNotification {
  enum class Code { ItemChanged, Click, DblClick, ColumnClick };
  Code code = Code::ItemChanged;
  const class ListView* from = nullptr;
  int item = -1;
  int column = -1;
  unsigned changed = 0;
  unsigned oldState = 0;
  unsigned newState = 0;
};

class ListView : public Control {
 public:
  ListView(Control* parent, std::string name) : Control(parent, std::move(name), Kind::ListView) {}
  bool CanFocus() const override { return true; }

  const std::vector<ListViewColumn>& Columns() const { return columns_; }
  void AddColumn(ListViewColumn column);
  void SetColumnWidth(int column, int width);
  void ClearColumns();

  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<ListViewItem>& Items() const { return items_; }
  const ListViewItem& Item(int row) const { return items_.at(row); }
  // Appends (or inserts at `row`) a row; returns its index. Raises nothing.
  int InsertItem(ListViewItem item, int row = -1);
  void DeleteAllItems();
  // A refill that writes every row again: the list ends up with `count` rows,
  // each as `write(row, item)` leaves it starting from no state, and shows
  // from the top, as DeleteAllItems and `count` inserts would leave it; the
  // rows' storage (cells and texts) is reused from the rows the list last
  // had, or that DeleteAllItems put aside. Raises nothing.
  void RewriteItems(int count, const std::function<void(int row, ListViewItem& item)>& write);
  const std::string& CellText(int row, int column) const;
  void SetCellText(int row, int column, std::string text);
  std::int64_t ItemData(int row) const { return items_.at(row).data; }
  void SetItemData(int row, std::int64_t data);
  // Replaces a whole row (LVM_SETITEM); a state change raises item-changed.
  void SetItem(int row, ListViewItem item);
  // Sets the state bits in `mask` to those of `state` (LVM_SETITEMSTATE);
  // row −1 means every row.
  void SetItemState(int row, unsigned state, unsigned mask);
  unsigned ItemState(int row) const { return items_.at(row).state; }
  // Exchanges two rows whole: every cell, the item data, the image and the
  // state (selection and focus move with the row). Each of the two rows whose
  // state changes raises item-changed, as setting a row's state does.
  void SwapItems(int a, int b);
  std::vector<int> SelectedRows() const;
  int SelectedCount() const;
  int FocusedRow() const;
  int TopIndex() const { return top_; }
  void EnsureVisible(int row);
  bool FullRowSelect() const { return fullRowSelect_; }
  void SetFullRowSelect(bool on) { fullRowSelect_ = on; }
  bool SingleSelection() const { return single_; }
  void SetSingleSelection(bool on) { single_ = on; }

  std::function<void(const ListViewNotification&)> OnNotify;

  // Person's side.
  void UserClickRow(int row);
  void UserDblClickRow(int row);
  void UserSelectRows(const std::vector<int>& rows);
  void UserColumnClick(int column);

 private:
  void ChangeState(int row, unsigned state);
  void Notify(ListViewNotification n);

  std::vector<ListViewColumn> columns_;
  std::vector<ListViewItem> items_;
  std::vector<ListViewItem> spare_;  // deleted rows, for RewriteItems to reuse
  int top_ = 0;
  bool fullRowSelect_ = true;
  bool single_ = false;
};

}  // namespace s9::ui
