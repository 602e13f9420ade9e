// Savewright's refill after a load: the page host receives the
// document-loaded notification (1124) and every page refills from the
// document in tab order, with the sample save of each variant open.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/save/SavewrightStart.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainMenuLayout.h"

namespace savewright::bench {
namespace {

void BM_SavewrightRefill(benchmark::State& state) {
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  services.SetCurrentFolder(SampleStartFolder());
  const std::unique_ptr<MainWindow> main = CreateSavewright(services);
  services.QueueOpen(SampleSavePath(state.range(0) != 0));
  main->Command(kCommandOpen);
  if (!shown.str().empty() || !main->Document().IsLoaded()) {
    state.SkipWithError(("the sample save did not open: " + shown.str()).c_str());
    return;
  }
  state.SetLabel(std::to_string(main->Host().PageCount()) + " pages");
  for (auto _ : state) main->Host().DocumentLoaded();
}
BENCHMARK(BM_SavewrightRefill)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright::bench
