#include "save/shell/PageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Form.h"
#include "common/ui/ListView.h"

namespace savewright {
namespace {

using s9::ui::ListView;

std::vector<std::int64_t> Data(const ListView& list) {
  std::vector<std::int64_t> data;
  for (int row = 0; row < list.Count(); ++row) data.push_back(list.ItemData(row));
  return data;
}

std::vector<std::string> FirstCells(const ListView& list) {
  std::vector<std::string> cells;
  for (int row = 0; row < list.Count(); ++row) cells.push_back(list.CellText(row, 0));
  return cells;
}

void Fill(ListView& list, const std::vector<std::pair<std::string, std::int64_t>>& rows) {
  list.DeleteAllItems();
  for (const auto& [text, data] : rows) list.InsertItem({{text}, data});
}

// A refill puts the rows in record order; the order the person sorted them
// in comes back, rows sharing data keep their order among themselves, and a
// refill with other rows keeps its own order.
TEST(PageView, ARefillGetsBackTheRowOrderOfTheSameRows) {
  s9::ui::Form page("page", s9::ui::Toolkit::Win32);
  ListView list(&page, "1066");
  list.AddColumn({"名称", 60});
  const std::vector<std::pair<std::string, std::int64_t>> filled = {
      {"甲", 0}, {"乙", 1}, {"丙", 2}, {"丁", 2}, {"戊", 3}};
  Fill(list, filled);
  for (auto [a, b] : {std::pair{0, 4}, std::pair{1, 2}}) list.SwapItems(a, b);
  list.SetItemState(0, s9::ui::kStateSelected | s9::ui::kStateFocused,
                    s9::ui::kStateSelected | s9::ui::kStateFocused);
  ASSERT_EQ(FirstCells(list), (std::vector<std::string>{"戊", "丙", "乙", "丁", "甲"}));
  const PageView view = CapturePageView(page);

  Fill(list, filled);
  RestorePageView(page, view);
  EXPECT_EQ(FirstCells(list), (std::vector<std::string>{"戊", "丙", "乙", "丁", "甲"}));
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(list.FocusedRow(), 0);

  Fill(list, {{"甲", 0}, {"乙", 1}, {"己", 5}, {"丁", 2}, {"戊", 3}});
  RestorePageView(page, view);
  EXPECT_EQ(Data(list), (std::vector<std::int64_t>{0, 1, 5, 2, 3}));
  EXPECT_EQ(list.FocusedRow(), 4);
}

}  // namespace
}  // namespace savewright
