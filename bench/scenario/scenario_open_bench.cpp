// Opening a scenario in Scenwright: the open command through the main window
// (the file read whole, the size check, every page's fill in the fixed
// order), headless with scripted dialogs, against reading the same file
// into memory.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/scenario/ScenarioFile.h"
#include "common/FileIo.h"
#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"

namespace scenwright::bench {
namespace {

void BM_ScenwrightOpen(benchmark::State& state) {
  const std::string& path = BuiltScenarioPath();
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  TForm1 form(services);
  for (auto _ : state) {
    services.QueueOpen(path);
    form.Open1Click();
  }
  // An open that showed a box or left no document measured the wrong thing.
  if (!shown.str().empty() || !form.Document().Usable())
    state.SkipWithError(("the open did not go through: " + shown.str()).c_str());
}
BENCHMARK(BM_ScenwrightOpen)->Unit(benchmark::kMicrosecond);

void BM_ReadScenarioFile(benchmark::State& state) {
  const std::string& path = BuiltScenarioPath();
  for (auto _ : state) benchmark::DoNotOptimize(s9::ReadWholeFile(path));
}
BENCHMARK(BM_ReadScenarioFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace scenwright::bench
