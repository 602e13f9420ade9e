// One page's fill from the document (what every undo and redo repeats for
// each page), with the sample save of each variant open.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/save/SavewrightStart.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "save/pages/cities/CitiesPage.h"
#include "save/pages/districts/DistrictsPage.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/pages/treasures/TreasuresPage.h"
#include "save/pages/units/UnitsPage.h"
#include "save/shell/MainMenuLayout.h"

namespace savewright::bench {
namespace {

void BM_SavewrightPageFill(benchmark::State& state, int dialogId) {
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  services.SetCurrentFolder(SampleStartFolder());
  const std::unique_ptr<MainWindow> main = CreateSavewright(services);
  services.QueueOpen(SampleSavePath(state.range(0) != 0));
  main->Command(kCommandOpen);
  SavePage* page = main->Host().FindPage(dialogId);
  if (!shown.str().empty() || !main->Document().IsLoaded() || !page) {
    state.SkipWithError(("the sample save did not open: " + shown.str()).c_str());
    return;
  }
  for (auto _ : state) page->OnDocumentLoaded();
}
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
BENCHMARK_CAPTURE(BM_SavewrightPageFill, forces, ForcesPage::kDialogId)
    ->ArgName("extended")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace savewright::bench
