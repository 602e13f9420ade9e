// Savewright's refill after a load: the page host receives the
// document-loaded notification (1124) and every page refills from the
// document in tab order, with the sample save of each variant open.
#include <benchmark/benchmark.h>

#include "bench/save/SampleSession.h"

namespace savewright::bench {
namespace {

void BM_SavewrightRefill(benchmark::State& state) {
  SampleSession session(state.range(0) != 0);
  if (!session.Opened()) {
    state.SkipWithError(("the sample save did not open: " + session.Shown()).c_str());
    return;
  }
  PageHost& host = session.Main().Host();
  state.SetLabel(std::to_string(host.PageCount()) + " pages");
  for (auto _ : state) host.DocumentLoaded();
}
BENCHMARK(BM_SavewrightRefill)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright::bench
