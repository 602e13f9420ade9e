// BIG5 <-> GBK conversion of a long text against iconv doing the same job
// the only way it can, through UTF-8 (CP950 -> UTF-8 -> CP936 and back).
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>

#include "save/document/TextConversion.h"

namespace savewright::bench {
namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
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

// Names-like text of about 64 KB: every standard BIG5 character that iconv
// carries through UTF-8 into GBK, with a little ASCII between them; and the
// same text in GBK as iconv gives it.
struct Texts {
  std::string big5, gbk;
};
const Texts& LongTexts() {
  static const Texts texts = [] {
    const Iconv toUtf8("UTF-8", "CP950"), toGbk("CP936", "UTF-8");
    Texts t;
    std::string characters, utf8, gbk;
    for (int lead = 0xA4; lead <= 0xF9; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
        if (toUtf8.Convert(pair, utf8) && toGbk.Convert(utf8, gbk)) characters += pair;
      }
    if (characters.empty()) return t;
    for (std::size_t i = 0; t.big5.size() < 64 * 1024; i = (i + 2) % characters.size()) {
      t.big5 += characters.substr(i, 2);
      if (i % 16 == 0) t.big5 += "A1 ";
    }
    if (!toUtf8.Convert(t.big5, utf8) || !toGbk.Convert(utf8, t.gbk)) t.gbk.clear();
    return t;
  }();
  return texts;
}

template <char* (*Convert)(const char*, char*)>
void Ours(benchmark::State& state, const std::string& text) {
  if (text.empty()) {
    state.SkipWithError("iconv lacks CP950 or CP936");
    return;
  }
  std::string result(text.size() + 1, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(Convert(text.c_str(), result.data()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Theirs(benchmark::State& state, const std::string& text, const char* from, const char* to) {
  const Iconv toUtf8("UTF-8", from), fromUtf8(to, "UTF-8");
  if (text.empty() || !toUtf8.Ok() || !fromUtf8.Ok()) {
    state.SkipWithError("iconv lacks CP950 or CP936");
    return;
  }
  std::string utf8, result;
  for (auto _ : state) {
    if (!toUtf8.Convert(text, utf8) || !fromUtf8.Convert(utf8, result)) {
      state.SkipWithError("iconv stopped");
      break;
    }
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Big5ToGbk(benchmark::State& state) {
  Ours<Big5ToGbk>(state, LongTexts().big5);
}
void BM_GbkToBig5(benchmark::State& state) {
  Ours<GbkToBig5>(state, LongTexts().gbk);
}
void BM_IconvBig5ToGbk(benchmark::State& state) {
  Theirs(state, LongTexts().big5, "CP950", "CP936");
}
void BM_IconvGbkToBig5(benchmark::State& state) {
  Theirs(state, LongTexts().gbk, "CP936", "CP950");
}
BENCHMARK(BM_Big5ToGbk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconvBig5ToGbk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GbkToBig5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconvGbkToBig5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace savewright::bench
