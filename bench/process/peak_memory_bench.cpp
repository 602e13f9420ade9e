// Peak resident memory of each editor, headless, with a file open: uidrive
// runs a script that starts the program and opens a file, as a child
// process, and the kernel reports the child's peak (ru_maxrss). A trivial
// process of ours is measured the same way, as a note of the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "bench/save/SavewrightStart.h"
#include "bench/scenario/ScenarioFile.h"
#include "bench/support/BenchFiles.h"
#include "bench/support/ChildProcess.h"

namespace wright::bench {
namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string ScenwrightScript() {
  return "start scenwright\n"
         "answer open " +
         Quoted(scenwright::bench::BuiltScenarioPath()) +
         "\n"
         "menu Open1\n"
         "expect Save1 enabled true\n";
}

std::string SavewrightScript() {
  return "start savewright " + Quoted(savewright::bench::SampleStartFolder()) +
         "\n"
         "answer open " +
         Quoted(savewright::bench::SampleSavePath(true)) +
         "\n"
         "menu 138\n"
         "expect 129:1000 enabled true\n";
}

// Runs the child once an iteration; the counter keeps the largest peak.
void MeasurePeak(benchmark::State& state, const ChildRequest& request) {
  long peakKib = 0;
  for (auto _ : state) {
    const ChildResult result = RunChild(request);
    if (!result.exited || result.exitCode != 0) {
      state.SkipWithError(("the child failed: " + result.output).c_str());
      return;
    }
    peakKib = std::max(peakKib, result.peakKib);
  }
  state.counters["peak_bytes"] = static_cast<double>(peakKib) * 1024.0;
}

void PeakOfScript(benchmark::State& state, const char* name, std::string (*script)()) {
  const std::string path = ScratchPath(std::string(name) + "-peak.uid");
  std::ofstream(path) << script();
  MeasurePeak(state, {{UidrivePath(), path}, {}, ScratchFolder()});
}

void BM_PeakMemory_scenwright(benchmark::State& state) {
  PeakOfScript(state, "scenwright", ScenwrightScript);
}
void BM_PeakMemory_savewright(benchmark::State& state) {
  PeakOfScript(state, "savewright", SavewrightScript);
}
void BM_PeakMemory_trivial(benchmark::State& state) {
  MeasurePeak(state, {{TrivialProcessPath()}, {}, {}});
}

[[maybe_unused]] const bool registered = [] {
  const auto add = [](const char* name, void (*run)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, run)->Iterations(2)->Unit(benchmark::kMillisecond);
  };
  add("BM_PeakMemory/scenwright", BM_PeakMemory_scenwright);
  add("BM_PeakMemory/savewright", BM_PeakMemory_savewright);
  add("BM_PeakMemory/trivial", BM_PeakMemory_trivial);
  return true;
}();

}  // namespace
}  // namespace wright::bench
