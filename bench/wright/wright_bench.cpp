// wright over many files and over one: `wright check` of 10,000 generated
// scenarios and saves against only reading the same files (cat to
// /dev/null) in the same run, both as processes over a warm page cache;
// and `dump --format json` of an extended save, in process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "bench/support/BenchFiles.h"
#include "bench/support/ChildProcess.h"
#include "common/FieldTable.h"
#include "common/FileIo.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "scenario/document/ScenarioFields.h"
#include "tools/wright/Commands.h"

namespace wright::bench {
namespace {

constexpr int kFiles = 10'000;

void Put(const s9::FieldTable& table, s9::ByteSpan bytes, std::string_view kind, int n,
         std::string_view field, std::int64_t value) {
  const s9::RecordKind* k = table.Find(kind);
  s9::WriteField(*k->Find(field), k->Record(bytes, n), value);
}

// One folder of files: a fifth scenarios, the rest saves of both variants,
// each file its own (a field of its own changed), spread over 100 folders.
const std::string& GeneratedFolder() {
  static const std::string folder = [] {
    const std::string root = ScratchPath("many");
    const s9::Bytes scenario = s9::ReadWholeFile(SourcePath("samples/D_Sce001.s9")).value();
    savewright::SaveDocument base, extended;
    base.Load(SourcePath("samples/D_Sav01.S9"));
    extended.Load(SourcePath("samples/D_Sav02.S9"));
    for (int i = 0; i < kFiles; ++i) {
      const std::string dir = root + "/" + std::to_string(i % 100);
      std::filesystem::create_directories(dir);
      const std::string path = dir + "/" + std::to_string(i);
      if (i % 5 == 0) {
        s9::Bytes bytes = scenario;
        Put(scenwright::ScenarioFieldTable(), bytes, "officer", i % 800, "war", i % 120);
        s9::WriteFileSafely(path + ".s9", bytes);
      } else {
        savewright::SaveDocument& save = i % 2 ? base : extended;
        Put(savewright::SaveFieldTable(), save.Data(), "officer", i % 800, "war", i % 120);
        s9::WriteFileSafely(path + ".S9", save.SaveToBytes());
      }
    }
    return root;
  }();
  return folder;
}

void RunShell(benchmark::State& state, const std::string& command) {
  const ChildRequest request{{"/bin/sh", "-c", command}, {}, {}, false, 600};
  // A first run outside the timing warms the page cache for both sides alike.
  ChildResult warm = RunChild(request);
  if (!warm.exited || warm.exitCode > 1) {
    state.SkipWithError(("the command failed: " + warm.output).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RunChild(request).exitCode);
}

void BM_WrightCheckMany(benchmark::State& state) {
  if (!*WrightPath()) return state.SkipWithError("wright is not built");
  RunShell(state,
           std::string(WrightPath()) + " check --recursive " + GeneratedFolder() + " > /dev/null");
}
BENCHMARK(BM_WrightCheckMany)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CatMany(benchmark::State& state) {
  RunShell(state, "cat " + GeneratedFolder() + "/*/* > /dev/null");
}
BENCHMARK(BM_CatMany)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WrightDumpJsonExtended(benchmark::State& state) {
  DumpRequest request;
  request.file = SourcePath("samples/D_Sav02.S9");
  request.format = Format::Json;
  std::size_t size = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (Dump(request, out, err) != 0) return state.SkipWithError(err.str().c_str());
    size = out.str().size();
  }
  state.counters["json_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WrightDumpJsonExtended)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wright::bench
