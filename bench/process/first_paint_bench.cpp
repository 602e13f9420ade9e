// The desktop programs' start: from just before the process is started until
// its first window has been painted, under the offscreen platform, against a
// minimal Qt program with one window showing a line of Chinese text (and, as
// a note, one showing English). The moment comes from a probe
// preloaded into the child (bench/qt/FirstPaintProbe.cpp), so the programs
// carry no measuring code; the probe ends the child once it has reported.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/save/SavewrightStart.h"
#include "bench/support/BenchFiles.h"
#include "bench/support/ChildProcess.h"

namespace wright::bench {
namespace {

void FirstPaint(benchmark::State& state, std::vector<std::string> argv, const std::string& folder) {
  const ChildRequest request{std::move(argv), {"QT_QPA_PLATFORM=offscreen"}, folder, true, 30};
  for (auto _ : state) {
    const ChildResult result = RunChild(request);
    if (!result.firstPaintSeconds) {
      state.SkipWithError(("no window was painted: " + result.output).c_str());
      return;
    }
    state.SetIterationTime(*result.firstPaintSeconds);
  }
}

[[maybe_unused]] const bool registered = [] {
  const auto add = [](const char* name, std::vector<std::string> argv, auto folder) {
    if (argv[0].empty() || *FirstPaintProbePath() == '\0') return;  // not built
    benchmark::RegisterBenchmark(
        name, [argv, folder](benchmark::State& state) { FirstPaint(state, argv, folder()); })
        ->Iterations(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  const auto here = [] { return std::string(); };
  add("BM_FirstPaint/minimal", {MinimalQtPath()}, here);
  add("BM_FirstPaint/minimal_latin", {MinimalQtPath(), "--latin"}, here);
  add("BM_FirstPaint/scenwright", {ScenwrightAppPath()}, here);
  add("BM_FirstPaint/savewright", {SavewrightAppPath()},
      [] { return savewright::bench::SampleStartFolder(); });
  return true;
}();

}  // namespace
}  // namespace wright::bench
