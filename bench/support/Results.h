#pragma once
// Collects what a benchmark run measured, keyed by the benchmark's name with
// its arguments ("BM_LoadFromBytes/extended:1"), while the console shows one
// line per benchmark: its fastest repetition.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace wright::bench {

struct Measured {
  double seconds = 0;                              // real time per iteration, fastest repetition
  std::map<std::string, double> counters;          // largest value over the repetitions
  std::map<std::string, double> smallestCounters;  // smallest value over the repetitions
  std::string error;                               // why the benchmark gave no figure
  int runs = 0;                                    // repetitions that gave a time
};

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  CollectingReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // nullptr when no benchmark of that name ran.
  const Measured* Find(const std::string& name) const;

 private:
  std::map<std::string, Measured> results_;
};

}  // namespace wright::bench
