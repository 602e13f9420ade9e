#include "bench/support/Results.h"

#include <unistd.h>

#include <algorithm>

namespace wright::bench {
namespace {

std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  const auto& name = run.run_name;
  return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

double SecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

// Colours only for a terminal, so a piped run's output stays plain text.
CollectingReporter::CollectingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
  // The repetitions of one benchmark arrive together; their aggregates
  // (mean, median ...) follow in a call of their own and are not shown.
  const Run* fastest = nullptr;
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration) continue;
    Measured& measured = results_[NameOf(run)];
    if (run.error_occurred) {
      measured.error = run.error_message.empty() ? "failed" : run.error_message;
      ConsoleReporter::ReportRuns({run});
      continue;
    }
    const double seconds = SecondsPerIteration(run);
    if (measured.runs++ == 0 || seconds < measured.seconds) measured.seconds = seconds;
    for (const auto& [counter, value] : run.counters) {
      auto [most, newMost] = measured.counters.emplace(counter, value.value);
      if (!newMost) most->second = std::max(most->second, value.value);
      auto [least, newLeast] = measured.smallestCounters.emplace(counter, value.value);
      if (!newLeast) least->second = std::min(least->second, value.value);
    }
    if (!fastest || seconds < SecondsPerIteration(*fastest)) fastest = &run;
  }
  if (fastest) ConsoleReporter::ReportRuns({*fastest});
}

const Measured* CollectingReporter::Find(const std::string& name) const {
  auto at = results_.find(name);
  return at == results_.end() ? nullptr : &at->second;
}

}  // namespace wright::bench
