// The desktop programs' start: from just before the process is started until
// its first window has been painted, under the offscreen platform, against a
// minimal Qt program with one window showing a line of Chinese text (and, as
// a note, one showing English). The moment comes from a probe
// preloaded into the child (bench/qt/FirstPaintProbe.cpp), so the programs
// carry no measuring code; the probe ends the child once it has reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bench/save/SavewrightStart.h"
#include "bench/support/BenchFiles.h"
#include "bench/support/ChildProcess.h"

namespace wright::bench {
namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration starts the program and the minimal window one after the
// other, in turn first, so both meet the same load of the machine; the
// counters keep the median of each one's starts, which the figure compares.
// A start on a shared machine is now and then much slower or, less often,
// luckily faster than its usual, so neither the mean nor the fastest is kept.
void FirstPaint(benchmark::State& state, std::vector<std::string> argv, const std::string& folder) {
  const ChildRequest program{std::move(argv), {"QT_QPA_PLATFORM=offscreen"}, folder, true, 30};
  const ChildRequest minimal{{MinimalQtPath()}, {"QT_QPA_PLATFORM=offscreen"}, {}, true, 30};
  std::vector<double> programStarts, minimalStarts;
  bool programFirst = true;
  for (auto _ : state) {
    std::optional<double> programSeconds, minimalSeconds;
    for (int turn = 0; turn < 2; ++turn) {
      const bool programTurn = (turn == 0) == programFirst;
      const ChildResult result = RunChild(programTurn ? program : minimal);
      if (!result.firstPaintSeconds) {
        state.SkipWithError(("no window was painted: " + result.output).c_str());
        return;
      }
      (programTurn ? programSeconds : minimalSeconds) = result.firstPaintSeconds;
    }
    programFirst = !programFirst;
    programStarts.push_back(*programSeconds);
    minimalStarts.push_back(*minimalSeconds);
    state.SetIterationTime(*programSeconds);
  }
  state.counters["minimal_seconds"] = Median(minimalStarts);
  state.counters["program_seconds"] = Median(programStarts);
}

[[maybe_unused]] const bool registered = [] {
  const auto add = [](const char* name, std::vector<std::string> argv, auto folder) {
    if (argv[0].empty() || *FirstPaintProbePath() == '\0' || *MinimalQtPath() == '\0') return;
    benchmark::RegisterBenchmark(
        name, [argv, folder](benchmark::State& state) { FirstPaint(state, argv, folder()); })
        ->Iterations(31)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  const auto here = [] { return std::string(); };
  add("BM_FirstPaint/minimal_latin", {MinimalQtPath(), "--latin"}, here);
  add("BM_FirstPaint/scenwright", {ScenwrightAppPath()}, here);
  add("BM_FirstPaint/savewright", {SavewrightAppPath()},
      [] { return savewright::bench::SampleStartFolder(); });
  return true;
}();

}  // namespace
}  // namespace wright::bench
