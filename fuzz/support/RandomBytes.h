#pragma once
// Documents of wholly random bytes from a few bytes of fuzz input: the
// input gives a seed, a small fast generator gives the rest, so one case
// always makes the same document.
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/Bytes.h"
#include "fuzz/support/FuzzInput.h"

namespace fuzz {

class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  // Unchecked as the fill below, so that it inlines there.
  __attribute__((no_sanitize("address", "undefined"))) std::uint64_t Next() {
    return Mix(state_ += kStep);
  }
  // The word a generator from `seed` gives at its `index`th call (from 0).
  static std::uint64_t WordAt(std::uint64_t seed, std::uint64_t index) {
    return Mix(seed + (index + 1) * kStep);
  }
  // The next `count` words, as `count` calls of Next give them, at `out`.
  // Every word depends only on its place, so four are made at once where
  // the processor can: that halves the time of a whole random document.
  __attribute__((no_sanitize("address", "undefined"))) void Words(std::uint8_t* out,
                                                                  std::size_t count) {
    static const bool wide = __builtin_cpu_supports("avx2");
    std::size_t done = 0;
    if (wide) {
      done = count / 4 * 4;
      state_ = FourAtATime(out, done, state_);
    }
    for (; done < count; ++done) {
      const std::uint64_t word = Next();
      std::memcpy(out + done * 8, &word, 8);
    }
  }

 private:
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ull;
  __attribute__((no_sanitize("address", "undefined"))) static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // `count` (a multiple of four) words from `state` on; the state after them.
  __attribute__((target("avx2"), no_sanitize("address", "undefined"))) static std::uint64_t
  FourAtATime(std::uint8_t* out, std::size_t count, std::uint64_t state) {
    using Four = std::uint64_t __attribute__((vector_size(32)));
    Four next = {state + kStep, state + 2 * kStep, state + 3 * kStep, state + 4 * kStep};
    const Four step = {4 * kStep, 4 * kStep, 4 * kStep, 4 * kStep};
    for (std::size_t at = 0; at < count; at += 4) {
      Four z = next;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z = z ^ (z >> 31);
      std::memcpy(out + at * 8, &z, sizeof z);
      next += step;
    }
    return state + count * kStep;
  }

  std::uint64_t state_;
};

inline std::uint64_t Seed(FuzzInput& input) {
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = seed << 8 | input.Byte();
  return seed;
}

// `size` random bytes over `bytes` from `first` on (to its end at most).
// Outside AddressSanitizer's checks: a check per word, and the generator's
// state kept in memory for them, took two thirds of the fill, and every
// store here stays below the end computed from the buffer's size.
__attribute__((no_sanitize("address", "undefined"))) inline void FillRandom(s9::Bytes& bytes,
                                                                            std::size_t first,
                                                                            std::size_t size,
                                                                            SplitMix& random) {
  const std::size_t end = first + size < bytes.size() ? first + size : bytes.size();
  if (first >= end) return;
  std::uint8_t* const out = bytes.data() + first;
  const std::size_t whole = (end - first) / 8;
  random.Words(out, whole);
  if (whole * 8 < end - first) {
    const std::uint64_t word = random.Next();
    std::memcpy(out + whole * 8, &word, end - first - whole * 8);
  }
}

// The byte at `at` of a fill from 0 by a fresh generator from `seed`, for
// putting back a few bytes of a random document without making it again.
inline std::uint8_t RandomByteAt(std::uint64_t seed, std::size_t at) {
  static_assert(std::endian::native == std::endian::little, "the fill copies words as they lie");
  return static_cast<std::uint8_t>(SplitMix::WordAt(seed, at / 8) >> (at % 8 * 8));
}

inline s9::Bytes RandomBytes(std::size_t size, FuzzInput& input) {
  SplitMix random(Seed(input));
  s9::Bytes bytes(size);
  FillRandom(bytes, 0, size, random);
  return bytes;
}

}  // namespace fuzz
