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

ListChoice Capture(const Control& control) {
  ListChoice choice;
  if (control.GetKind() == Kind::ListView) {
    const auto& view = static_cast<const ListView&>(control);
    choice.rows = view.SelectedRows();
    choice.focusedRow = view.FocusedRow();
    for (int row : choice.rows) choice.selected.push_back(view.ItemData(row));
    choice.focused = DataOf(view, choice.focusedRow);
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
