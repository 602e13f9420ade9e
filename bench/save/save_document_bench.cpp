// The save codec against a plain copy of the same bytes, and the BIG5 -> GBK
// conversion against iconv doing the same job through UTF-8.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "common/FileIo.h"
#include "save/document/SaveCodec.h"
#include "save/document/SaveDocument.h"
#include "save/document/TextConversion.h"

namespace savewright {
namespace {

// A file of the variant with random contents; an extended one gets its
// sections cut at the areas' own boundaries.
s9::Bytes RandomFile(SaveVariant variant) {
  std::mt19937 random(17);
  s9::Bytes file(variant == SaveVariant::Base ? kBaseFileSize : kExtendedFileSize);
  for (auto& b : file) b = static_cast<std::uint8_t>(random());
  if (variant == SaveVariant::Extended) {
    file[21] = kFullCityRevision;
    const std::uint32_t lengths[kSectionCount] = {
        1'024, 82, 9'600, 3'300, 4'600, 1'200, 95'200, 37'400, 17'800, 2'360, 0, 7'600, 24'708};
    std::size_t at = kHeaderSize;
    for (std::uint32_t length : lengths) {
      s9::WriteU32(file, at + 4, length);
      at += kSectionHeadSize + length;
    }
  }
  return file;
}

void BM_LoadFromBytes(benchmark::State& state) {
  const s9::Bytes file = RandomFile(static_cast<SaveVariant>(state.range(0)));
  SaveDocument document;
  for (auto _ : state) benchmark::DoNotOptimize(document.LoadFromBytes(file, "bench"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadFromBytes)->ArgName("extended")->Arg(0)->Arg(1);

void BM_SaveToBytes(benchmark::State& state) {
  const s9::Bytes file = RandomFile(static_cast<SaveVariant>(state.range(0)));
  SaveDocument document;
  document.LoadFromBytes(file, "bench");
  for (auto _ : state) benchmark::DoNotOptimize(document.SaveToBytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SaveToBytes)->ArgName("extended")->Arg(0)->Arg(1);

// The yardstick: copying the same number of bytes into a fresh buffer.
void BM_PlainCopy(benchmark::State& state) {
  const s9::Bytes file = RandomFile(static_cast<SaveVariant>(state.range(0)));
  for (auto _ : state) {
    s9::Bytes copy(file.begin(), file.end());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_PlainCopy)->ArgName("extended")->Arg(0)->Arg(1);

std::string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("wright-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// Through the disk: Load and Save against reading and safely writing the same file.
void BM_LoadFile(benchmark::State& state) {
  const std::string path = BenchPath("load.S9");
  s9::WriteFileSafely(path, RandomFile(static_cast<SaveVariant>(state.range(0))));
  SaveDocument document;
  for (auto _ : state) benchmark::DoNotOptimize(document.Load(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFile)->ArgName("extended")->Arg(0)->Arg(1);

void BM_ReadWholeFile(benchmark::State& state) {
  const std::string path = BenchPath("read.S9");
  s9::WriteFileSafely(path, RandomFile(static_cast<SaveVariant>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(s9::ReadWholeFile(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadWholeFile)->ArgName("extended")->Arg(0)->Arg(1);

void BM_SaveFile(benchmark::State& state) {
  const std::string path = BenchPath("save.S9");
  SaveDocument document;
  document.LoadFromBytes(RandomFile(static_cast<SaveVariant>(state.range(0))), path);
  for (auto _ : state) benchmark::DoNotOptimize(document.Save(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFile)->ArgName("extended")->Arg(0)->Arg(1)->UseRealTime();

void BM_WriteFileSafely(benchmark::State& state) {
  const std::string path = BenchPath("write.S9");
  const s9::Bytes file = RandomFile(static_cast<SaveVariant>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s9::WriteFileSafely(path, file));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteFileSafely)->ArgName("extended")->Arg(0)->Arg(1)->UseRealTime();

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts all of `in`; false when iconv stops early.
  bool Convert(const std::string& in, std::string& out) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1);
    out.resize(out.size() - dstLeft);
    return ok && srcLeft == 0;
  }

 private:
  iconv_t cd_;
};

// Names-like text: every standard BIG5 character that iconv can carry
// through UTF-8 into GBK, mixed with some ASCII, about 64 KB.
const std::string& Big5Text() {
  static const std::string text = [] {
    const Iconv toUtf8("UTF-8", "CP950"), toGbk("CP936", "UTF-8");
    std::string characters, utf8, gbk;
    for (int lead = 0xA4; lead <= 0xF9; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
        if (toUtf8.Convert(pair, utf8) && toGbk.Convert(utf8, gbk)) characters += pair;
      }
    std::string out;
    for (std::size_t i = 0; out.size() < 64 * 1024; i = (i + 2) % characters.size()) {
      out += characters.substr(i, 2);
      if (i % 16 == 0) out += "A1 ";
    }
    return out;
  }();
  return text;
}

void BM_Big5ToGbk(benchmark::State& state) {
  const std::string& text = Big5Text();
  std::string result(text.size() + 1, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(Big5ToGbk(text.c_str(), result.data()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Big5ToGbk);

void BM_Big5ToGbkString(benchmark::State& state) {
  const std::string& text = Big5Text();
  for (auto _ : state) benchmark::DoNotOptimize(Big5ToGbk(std::string_view(text)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Big5ToGbkString);

void BM_IconvBig5ToGbkThroughUtf8(benchmark::State& state) {
  const std::string& text = Big5Text();
  const Iconv toUtf8("UTF-8", "CP950"), toGbk("CP936", "UTF-8");
  if (!toUtf8.Ok() || !toGbk.Ok()) {
    state.SkipWithError("iconv lacks CP950 or CP936");
    return;
  }
  std::string utf8, gbk;
  for (auto _ : state) {
    if (!toUtf8.Convert(text, utf8) || !toGbk.Convert(utf8, gbk)) {
      state.SkipWithError("iconv stopped");
      break;
    }
    benchmark::DoNotOptimize(gbk.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IconvBig5ToGbkThroughUtf8);

}  // namespace
}  // namespace savewright
