// One page's fill from the document (what every undo and redo repeats for
// each page), with the sample save of each variant open.
#include <benchmark/benchmark.h>

#include "bench/save/SampleSession.h"
#include "save/pages/cities/CitiesPage.h"
#include "save/pages/districts/DistrictsPage.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/pages/treasures/TreasuresPage.h"
#include "save/pages/units/UnitsPage.h"

namespace savewright::bench {
namespace {

// The session is opened before the timed loop, so starting the editor and reading the save don't
// count. A failed open or an unknown dialog id skips the benchmark before the page pointer is
// used.
void BM_SavewrightPageFill(benchmark::State& state, int dialogId) {
  SampleSession session(state.range(0) != 0);
  SavePage* page = session.Main().Host().FindPage(dialogId);
  if (!session.Opened() || !page) {
    state.SkipWithError(("the sample save did not open: " + session.Shown()).c_str());
    return;
  }
  for (auto _ : state) page->OnDocumentLoaded();
}
// The captured word becomes part of the name: this registers
// BM_SavewrightPageFill/treasures/extended:0 and the same with extended:1, where 1 picks the
// extended sample save.
BENCHMARK_CAPTURE(BM_SavewrightPageFill, treasures, TreasuresPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SavewrightPageFill, units, UnitsPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SavewrightPageFill, districts, DistrictsPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SavewrightPageFill, cities, CitiesPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
// As with the other pages here, bench/Figures.cpp has no row for this name, so its time is
// reported but can't fail the run by missing a target.
BENCHMARK_CAPTURE(BM_SavewrightPageFill, forces, ForcesPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace savewright::bench
