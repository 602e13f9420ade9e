#pragma once
// Documents of wholly random bytes from a few bytes of fuzz input: the
// input gives a seed, a small fast generator gives the rest, so one case
// always makes the same document.
#include <cstdint>
#include <cstring>

#include "common/Bytes.h"
#include "fuzz/support/FuzzInput.h"

namespace fuzz {

class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

inline std::uint64_t Seed(FuzzInput& input) {
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = seed << 8 | input.Byte();
  return seed;
}

// `size` random bytes over `bytes` from `first` on (to its end at most).
// The words go out 4 KB at a time: a checked copy per word took half of a
// scenario target's case.
inline void FillRandom(s9::Bytes& bytes, std::size_t first, std::size_t size, SplitMix& random) {
  const std::size_t end = first + size < bytes.size() ? first + size : bytes.size();
  std::uint64_t words[512];
  for (std::size_t at = first; at < end; at += sizeof words) {
    const std::size_t n = end - at < sizeof words ? end - at : sizeof words;
    for (std::size_t w = 0; w * 8 < n; ++w) words[w] = random.Next();
    std::memcpy(bytes.data() + at, words, n);
  }
}

inline s9::Bytes RandomBytes(std::size_t size, FuzzInput& input) {
  SplitMix random(Seed(input));
  s9::Bytes bytes(size);
  FillRandom(bytes, 0, size, random);
  return bytes;
}

}  // namespace fuzz
