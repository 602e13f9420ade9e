// A column click on a save page's list view: the quicksort of 850 officer
// rows of 15 columns on the live list, rows moving whole. A person waits for
// it, so it must stay well within one display frame (16 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "common/Format.h"
#include "common/ui/Form.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/ListSort.h"

namespace savewright {
namespace {

void FillOfficerRows(s9::ui::ListView& list) {
  const char* syllables[] = {"张", "刘", "关", "曹", "孙", "赵", "马", "黄", "魏", "诸葛", "司马"};
  for (int column = 0; column < 15; ++column) AddListColumn(list, "c", 40, column);
  for (int row = 0; row < 850; ++row) {
    std::string name = std::string(syllables[(row * 7) % 11]) + syllables[(row * 3 + 1) % 11];
    SetListCell(list, row, name, 0, row);
    for (int column = 1; column < 15; ++column)
      SetListCell(list, row, s9::Format("%2d", (row * (column + 13)) % 101), column);
  }
  list.SetItemState(425, s9::ui::kStateSelected | s9::ui::kStateFocused,
                    s9::ui::kStateSelected | s9::ui::kStateFocused);
}

void BM_SortColumnClick(benchmark::State& state) {
  s9::ui::Form form{"131", s9::ui::Toolkit::Win32};
  s9::ui::ListView list{&form, "1066"};
  FillOfficerRows(list);
  // The page reads the selected row again on every selection notice.
  std::int64_t shown = 0;
  list.OnNotify = [&](const s9::ui::ListViewNotification& n) {
    if (ClassifyListNotification(list, n) == -1) shown = ListRowData(list, n.item);
  };
  const int column = static_cast<int>(state.range(0));
  ListSortMemory memory;
  for (auto _ : state) {
    SortOnColumnClick(list, memory, column, column != 0);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_SortColumnClick)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright
