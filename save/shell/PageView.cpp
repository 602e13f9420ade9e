#include "save/shell/PageView.h"

#include <algorithm>

#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"

namespace savewright {

namespace {

using s9::ui::Control;
using s9::ui::Kind;
using s9::ui::ListBox;
using s9::ui::ListView;

void Lists(const Control& parent, std::vector<Control*>& out) {
  for (Control* child : parent.Children()) {
    if (child->GetKind() == Kind::ListView || child->GetKind() == Kind::ListBox)
      out.push_back(child);
    Lists(*child, out);
  }
}

template <typename List>
std::int64_t DataOf(const List& list, int row) {
  return row >= 0 && row < list.Count() ? list.ItemData(row) : -1;
}

// The row that holds `data` now: the same row number when it still does
// (data that several rows share), else the first row with it.
template <typename List>
int Find(const List& list, std::int64_t data, int row) {
  if (row >= 0 && row < list.Count() && list.ItemData(row) == data) return row;
  for (int r = 0; r < list.Count(); ++r)
    if (list.ItemData(r) == data) return r;
  return -1;
}

// Moves the rows into the order `order` gives by their item data, when the
// list holds exactly those data; rows sharing data keep their order among
// themselves.
void Reorder(ListView& view, const std::vector<std::int64_t>& order) {
  const int count = view.Count();
  if (static_cast<int>(order.size()) != count) return;
  std::vector<std::int64_t> data(count);
  for (int r = 0; r < count; ++r) data[r] = view.ItemData(r);
  // Mostly the fill gave the rows the order they had: nothing moves.
  if (data == order) return;
  std::vector<int> byData(count);
  for (int r = 0; r < count; ++r) byData[r] = r;
  const auto dataLess = [&data](int a, int b) {
    return data[a] < data[b] || (data[a] == data[b] && a < b);
  };
  std::sort(byData.begin(), byData.end(), dataLess);
  std::vector<int> wanted(count);  // wanted[i]: the row (as filled) to show at i
  std::vector<int> slot(count);
  for (int i = 0; i < count; ++i) slot[i] = i;
  std::stable_sort(slot.begin(), slot.end(),
                   [&order](int a, int b) { return order[a] < order[b]; });
  for (int k = 0; k < count; ++k) {
    if (data[byData[k]] != order[slot[k]]) return;  // not the same rows
    wanted[slot[k]] = byData[k];
  }
  std::vector<int> rowAt(count), placeOf(count);
  for (int r = 0; r < count; ++r) rowAt[r] = placeOf[r] = r;
  for (int i = 0; i < count; ++i) {
    const int from = placeOf[wanted[i]];
    if (from == i) continue;
    view.SwapItems(i, from);
    const int displaced = rowAt[i];
    rowAt[i] = wanted[i];
    rowAt[from] = displaced;
    placeOf[wanted[i]] = i;
    placeOf[displaced] = from;
  }
}

ListChoice Capture(const Control& control) {
  ListChoice choice;
  if (control.GetKind() == Kind::ListView) {
    const auto& view = static_cast<const ListView&>(control);
    choice.rows = view.SelectedRows();
    choice.focusedRow = view.FocusedRow();
    for (int row : choice.rows) choice.selected.push_back(view.ItemData(row));
    choice.focused = DataOf(view, choice.focusedRow);
    for (int row = 0; row < view.Count(); ++row) choice.order.push_back(view.ItemData(row));
  } else {
    const auto& list = static_cast<const ListBox&>(control);
    choice.rows = list.MultiSelect() ? list.SelectedRows() : std::vector<int>{};
    choice.focusedRow = list.ItemIndex();
    for (int row : choice.rows) choice.selected.push_back(list.ItemData(row));
    choice.focused = DataOf(list, choice.focusedRow);
  }
  return choice;
}

void Restore(Control& control, const ListChoice& choice) {
  if (control.GetKind() == Kind::ListView) {
    auto& view = static_cast<ListView&>(control);
    // A fill may choose a row of its own; the person's choice replaces it.
    for (int row : view.SelectedRows()) view.SetItemState(row, 0, s9::ui::kStateSelected);
    Reorder(view, choice.order);
    for (std::size_t i = 0; i < choice.rows.size(); ++i) {
      const int row = Find(view, choice.selected[i], choice.rows[i]);
      if (row >= 0 && row != choice.focusedRow)
        view.SetItemState(row, s9::ui::kStateSelected, s9::ui::kStateSelected);
    }
    // The focused row last: it is the one a page shows.
    if (choice.focusedRow >= 0) {
      const int row = Find(view, choice.focused, choice.focusedRow);
      const bool selected =
          std::find(choice.rows.begin(), choice.rows.end(), choice.focusedRow) != choice.rows.end();
      if (row >= 0) {
        const unsigned state = s9::ui::kStateFocused | (selected ? s9::ui::kStateSelected : 0);
        view.SetItemState(row, state, s9::ui::kStateFocused | s9::ui::kStateSelected);
        view.EnsureVisible(row);
      }
    }
    return;
  }
  auto& list = static_cast<ListBox&>(control);
  for (std::size_t i = 0; i < choice.rows.size(); ++i) {
    const int row = Find(list, choice.selected[i], choice.rows[i]);
    if (row >= 0) list.SetSelected(row, true);
  }
  if (choice.focusedRow < 0) return;
  const int row = Find(list, choice.focused, choice.focusedRow);
  if (row < 0) return;
  list.SetItemIndex(row);
  // LB_SETCURSEL notifies nobody; the page hears the change a person's
  // choice makes.
  if (list.OnClick) list.OnClick();
}

}  // namespace

PageView CapturePageView(const Control& page) {
  std::vector<Control*> lists;
  Lists(page, lists);
  PageView view;
  for (const Control* list : lists) view.lists.push_back(Capture(*list));
  return view;
}

void RestorePageView(Control& page, const PageView& view) {
  std::vector<Control*> lists;
  Lists(page, lists);
  for (std::size_t i = 0; i < lists.size() && i < view.lists.size(); ++i)
    Restore(*lists[i], view.lists[i]);
}

}  // namespace savewright
