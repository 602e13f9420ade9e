#pragma once
// What a person had chosen on a page: the selected and focused rows of its
// list views and the selection of its list boxes, by the rows' item data (a
// record number) so that a refill that orders rows anew still finds them.
#include <cstdint>
#include <vector>

#include "common/ui/Control.h"

namespace savewright {

struct ListChoice {
  std::vector<std::int64_t> selected;  // item data of the selected rows, in row order
  std::vector<int> rows;               // the same rows by number, for data shared by rows
  std::int64_t focused = -1;
  int focusedRow = -1;
  std::vector<std::int64_t> order;  // a list view's item data, row by row (a sort it had)
};

struct PageView {
  std::vector<ListChoice> lists;  // the page's list views and list boxes, in tree order
};

PageView CapturePageView(const s9::ui::Control& page);
// Puts each list view's rows back in the order they had (a person's sort),
// when it holds the same rows, then selects the rows again in code: a list view raises its
// item-changed notification, as in Win32, and a list box its selection-change handler, so each page
// loads the chosen record into its controls the way a person's choice does. Rows that no longer
// exist stay unselected.
void RestorePageView(s9::ui::Control& page, const PageView& view);

}  // namespace savewright
