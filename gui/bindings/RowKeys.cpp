/*
 * Turns a navigation key into a target row by arithmetic alone, stopping at the end of the list it
 * moves towards; it keeps no state.
 */
#include "gui/bindings/RowKeys.h"

#include <Qt>
#include <algorithm>

namespace s9::gui {

int RowForKey(int key, int count, int current, int page) {
  if (count == 0) return -1;
  // Without a current row, the arrows land on the first row.
  const bool none = current < 0;
  // Paging without a current row counts from row 0: Page Down with 10 rows a page and 50 rows
  // gives 10.
  const int from = std::max(0, current);
  switch (key) {
    case Qt::Key_Up:
      return none ? 0 : std::max(0, from - 1);
    case Qt::Key_Down:
      return none ? 0 : std::min(count - 1, from + 1);
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return count - 1;
    case Qt::Key_PageUp:
      return std::max(0, from - page);
    case Qt::Key_PageDown:
      return std::min(count - 1, from + page);
    default:
      return -2;
  }
}

}  // namespace s9::gui
