// The save codec on the sample saves of both variants: decoding a file's
// bytes into the document (Load) and encoding the document into a file's
// bytes (Save), against copying the same bytes; and the same through the
// disk, against reading and safely writing the same file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench/support/BenchFiles.h"
#include "common/FileIo.h"
#include "save/document/SaveDocument.h"

namespace savewright::bench {
namespace {

const char* SamplePath(std::int64_t extended) {
  return extended ? "samples/D_Sav02.S9" : "samples/D_Sav01.S9";
}

s9::Bytes SampleBytes(benchmark::State& state) {
  auto bytes = s9::ReadWholeFile(wright::bench::SourcePath(SamplePath(state.range(0))));
  if (!bytes) state.SkipWithError("the sample save cannot be read");
  return bytes.value_or(s9::Bytes{});
}

void BM_LoadFromBytes(benchmark::State& state) {
  const s9::Bytes file = SampleBytes(state);
  SaveDocument document;
  for (auto _ : state) benchmark::DoNotOptimize(document.LoadFromBytes(file, "bench"));
  if (!document.IsLoaded()) state.SkipWithError("the sample save did not load");
}
BENCHMARK(BM_LoadFromBytes)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveToBytes(benchmark::State& state) {
  const s9::Bytes file = SampleBytes(state);
  SaveDocument document;
  if (!document.LoadFromBytes(file, "bench")) state.SkipWithError("the sample save did not load");
  for (auto _ : state) benchmark::DoNotOptimize(document.SaveToBytes());
  if (document.SaveToBytes() != file) state.SkipWithError("the sample save does not round-trip");
}
BENCHMARK(BM_SaveToBytes)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The yardstick for both: what merely copying the file's bytes costs, a
// memcpy into a newly allocated buffer of the file's size (a buffer that is
// not zeroed first, so the copy pays for nothing but the bytes).
void BM_CopyFileBytes(benchmark::State& state) {
  const s9::Bytes file = SampleBytes(state);
  for (auto _ : state) {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[file.size()]);
    std::memcpy(copy.get(), file.data(), file.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFileBytes)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Through the disk: Load reads the file as well, Save writes it safely.
void BM_LoadFile(benchmark::State& state) {
  const std::string path = wright::bench::SourcePath(SamplePath(state.range(0)));
  SaveDocument document;
  for (auto _ : state) benchmark::DoNotOptimize(document.Load(path));
  if (!document.IsLoaded()) state.SkipWithError("the sample save did not load");
}
BENCHMARK(BM_LoadFile)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeFile(benchmark::State& state) {
  const std::string path = wright::bench::SourcePath(SamplePath(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s9::ReadWholeFile(path));
}
BENCHMARK(BM_ReadWholeFile)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveFile(benchmark::State& state) {
  const std::string path = wright::bench::ScratchPath("save.S9");
  SaveDocument document;
  document.LoadFromBytes(SampleBytes(state), path);
  for (auto _ : state)
    if (document.Save(path)) state.SkipWithError("the save cannot be written");
}
BENCHMARK(BM_SaveFile)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WriteFileSafely(benchmark::State& state) {
  const std::string path = wright::bench::ScratchPath("write.S9");
  const s9::Bytes file = SampleBytes(state);
  for (auto _ : state)
    if (s9::WriteFileSafely(path, file)) state.SkipWithError("the file cannot be written");
}
BENCHMARK(BM_WriteFileSafely)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savewright::bench
