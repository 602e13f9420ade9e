#pragma once
// The rows the navigation keys move to in the bound lists, worked out the
// way the native list controls move their focus.

namespace s9::gui {

// The row `key` moves to in a list of `count` rows whose current row is
// `current` (-1 for none) and which shows `page` rows at a time; -1 when the
// list is empty, -2 for a key that does not navigate.
int RowForKey(int key, int count, int current, int page);

}  // namespace s9::gui
