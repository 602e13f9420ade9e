#pragma once
// Sorting a list view's rows by the texts of one column, on the live list:
// rows move whole (cells, item data, image, selection and focus), so a row's
// data and selection stay with it wherever the sort puts it.
#include <string_view>

namespace s9::ui {
class ListView;
struct ListViewNotification;
}  // namespace s9::ui

namespace savewright {

// -1, 0 or 1. Numeric: both texts read as a standard text-to-integer
// conversion reads them (leading blanks, a sign, digits up to the first other
// character; 0 when there are none) and compared as numbers. Otherwise the
// texts compare byte by byte as GBK, unsigned, a text that ends first being
// smaller.
int CompareCells(std::string_view a, std::string_view b, bool numeric);

// Sorts rows first..last (last -1: the last row) by the texts in `column`.
// Does nothing when the column does not exist or first is not below last.
// Rows with equal texts keep no particular order.
void SortListByColumn(s9::ui::ListView& list, int column, bool ascending, int first, int last,
                      bool numeric);

// What a page remembers of its last column sort.
struct ListSortMemory {
  int column = 0;
  bool ascending = false;
};

// The column-click rule: a click on the column sorted last reverses its
// order, a click on any other column sorts it descending (so on a fresh page
// the first click on column 0 sorts ascending); the whole list is sorted and
// the choice remembered.
void SortOnColumnClick(s9::ui::ListView& list, ListSortMemory& memory, int column, bool numeric);

// A page list's notification: a header click sorts by that column
// (`isNumeric` says how its cells compare); true for a selection or focus
// change, which the page answers by showing the focused row.
bool SortOrSelectionChange(s9::ui::ListView& list, const s9::ui::ListViewNotification& notification,
                           ListSortMemory& memory, bool (*isNumeric)(int column));

}  // namespace savewright
