// The benchmark program: runs every benchmark (five repetitions each unless
// told otherwise or the benchmark sets its own; the fastest counts, being
// the one least disturbed by the rest of the machine), then prints the table
// of figures against their references and targets. Exits 1 when a figure
// misses its target.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "bench/support/FigureTable.h"
#include "bench/support/Results.h"

namespace {

bool Given(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  if (!Given(argc, argv, "--benchmark_repetitions")) words.push_back("--benchmark_repetitions=5");
  if (!Given(argc, argv, "--benchmark_min_time")) words.push_back("--benchmark_min_time=0.1");
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);

  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  wright::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const int misses = wright::bench::PrintFigureTable(wright::bench::Figures(), reporter, std::cout);
  return misses == 0 ? 0 : 1;
}
