// Undo and redo in Savewright as a person chooses them (commands 160 and
// 161): the step of a bulk action over every record of a page, giving every
// treasure to one officer, put back or again, then every page refilled with
// its chosen rows.
#include <benchmark/benchmark.h>

#include "bench/save/SampleSession.h"
#include "common/ui/ComboBox.h"
#include "save/pages/treasures/TreasuresLayout.h"
#include "save/shell/MainMenuLayout.h"

namespace savewright::bench {
namespace {

void Measure(benchmark::State& state, bool undo) {
  SampleSession session(state.range(0) != 0);
  MainWindow* main = &session.Main();
  SavePage* page = main->Host().FindPage(135);
  auto* owner = page ? &page->Items().Get<s9::ui::ComboBox>(kTreasureOwnerCombo) : nullptr;
  if (!session.Opened() || !owner || owner->Count() < 2) {
    state.SkipWithError(("the sample save did not open: " + session.Shown()).c_str());
    return;
  }
  main->Host().Tabs().UserSelectTab(5);
  owner->UserChoose(1);
  page->Items().Get(kGiveAllButton).UserClick();
  if (main->History().UndoCount() != 1) {
    state.SkipWithError(("giving every treasure made no step: " + session.Shown()).c_str());
    return;
  }
  const int first = undo ? kCommandUndo : kCommandRedo;
  const int second = undo ? kCommandRedo : kCommandUndo;
  if (!undo) main->Command(kCommandUndo);
  for (auto _ : state) {
    main->Command(first);
    state.PauseTiming();
    main->Command(second);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(main->History().UndoCount() + main->History().RedoCount()) +
                 " step");
}

void BM_SavewrightUndoGiveAll(benchmark::State& state) {
  Measure(state, true);
}
void BM_SavewrightRedoGiveAll(benchmark::State& state) {
  Measure(state, false);
}
BENCHMARK(BM_SavewrightUndoGiveAll)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavewrightRedoGiveAll)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright::bench
