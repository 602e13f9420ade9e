// A sort button's click on the officers page, with the sample scenario open:
// the sort of the 800 rows and the rebuild of the 800 list lines, which a
// person waits for. Each click reverses the order of the one before.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/scenario/ScenarioFile.h"
#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright::bench {
namespace {

void BM_SortOfficerList(benchmark::State& state) {
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  TForm1 form(services);
  services.QueueOpen(BuiltScenarioPath());
  form.Open1Click();
  OfficersPage& page = form.Officers();
  if (!form.Document().Usable() || page.ListBoxWJ.Items().size() != kOfficerCount) {
    state.SkipWithError("the sample scenario did not open");
    return;
  }
  const auto key = static_cast<OfficerSortKey>(state.range(0));
  for (auto _ : state) {
    page.SortOfficerList(key);
    benchmark::DoNotOptimize(page.ListBoxWJ.Items().data());
  }
}
BENCHMARK(BM_SortOfficerList)
    ->ArgName("key")
    ->Arg(static_cast<int>(OfficerSortKey::Leadership))
    ->Arg(static_cast<int>(OfficerSortKey::Location))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace scenwright::bench
