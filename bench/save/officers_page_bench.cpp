// The officers page, the largest list of Savewright, with the sample save of
// each variant open: its fill from the document, every page's refill after an
// undo with the officers list sorted by name and three officers chosen, and a
// click on its name column (the sort and the page's answers to the rows that
// move with their selection).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/save/SampleSession.h"
#include "common/ui/ListView.h"
#include "save/pages/officers/OfficersLayout.h"
#include "save/pages/officers/OfficersPage.h"

namespace savewright::bench {
namespace {

class OpenSave {
 public:
  explicit OpenSave(benchmark::State& state)
      : session_(state.range(0) != 0), main_(&session_.Main()) {
    page_ = main_->Host().FindPage(OfficersPage::kDialogId);
    if (!session_.Opened() || !page_) {
      state.SkipWithError(("the sample save did not open: " + session_.Shown()).c_str());
      page_ = nullptr;
      return;
    }
    list_ = &page_->Items().Get<s9::ui::ListView>(kOfficerList);
    for (int i = 0; i < main_->Host().PageCount(); ++i)
      if (&main_->Host().Page(i) == page_) main_->Host().Tabs().UserSelectTab(i);
    if (!list_->PersonCanReach()) {
      state.SkipWithError("the officers page cannot be reached");
      page_ = nullptr;
      return;
    }
    state.SetLabel(std::to_string(list_->Count()) + " officers");
  }
  bool Ready() const { return page_ != nullptr; }
  MainWindow& Main() { return *main_; }
  SavePage& Page() { return *page_; }
  s9::ui::ListView& List() { return *list_; }

 private:
  SampleSession session_;
  MainWindow* main_;
  SavePage* page_ = nullptr;
  s9::ui::ListView* list_ = nullptr;
};

void BM_OfficersFill(benchmark::State& state) {
  OpenSave save(state);
  if (!save.Ready()) return;
  for (auto _ : state) save.Page().OnDocumentLoaded();
}
BENCHMARK(BM_OfficersFill)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OfficersRefillKeepingViews(benchmark::State& state) {
  OpenSave save(state);
  if (!save.Ready()) return;
  s9::ui::ListView& list = save.List();
  const std::int64_t first = list.ItemData(0);
  list.UserColumnClick(0);
  if (list.ItemData(0) == first) {
    state.SkipWithError("the name column click sorted nothing");
    return;
  }
  const int count = list.Count();
  list.UserSelectRows({count / 4, count / 2, count - 1});
  for (auto _ : state) save.Main().Host().RefillKeepingViews();
}
BENCHMARK(BM_OfficersRefillKeepingViews)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_OfficersNameSort(benchmark::State& state) {
  OpenSave save(state);
  if (!save.Ready()) return;
  s9::ui::ListView& list = save.List();
  list.UserSelectRows({list.Count() / 3, list.Count() / 2});
  // Each click reverses the last: the list never starts in the order asked.
  for (auto _ : state) list.UserColumnClick(0);
}
BENCHMARK(BM_OfficersNameSort)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright::bench
