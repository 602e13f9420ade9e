#pragma once
// Reads a fuzzer's bytes as a stream of small decisions. Once the bytes run
// out every read gives zero, so any input, even an empty one, is a complete
// case.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Bytes.h"

namespace fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}
  explicit FuzzInput(s9::ConstByteSpan bytes) : bytes_(bytes) {}

  bool Empty() const { return pos_ >= bytes_.size(); }
  std::size_t Left() const { return Empty() ? 0 : bytes_.size() - pos_; }

  std::uint8_t Byte() { return Empty() ? 0 : bytes_[pos_++]; }
  // A number below `bound` (bound > 0), from as many bytes as the bound needs.
  std::uint32_t Below(std::uint32_t bound) {
    std::uint32_t value = 0;
    for (std::uint64_t reach = 1; reach < bound; reach <<= 8) value = value << 8 | Byte();
    return bound == 0 ? 0 : value % bound;
  }
  // True about `percent` times in a hundred.
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  // Up to `n` bytes, fewer when the input ends.
  s9::ConstByteSpan Take(std::size_t n) {
    const std::size_t count = n < Left() ? n : Left();
    s9::ConstByteSpan piece = bytes_.subspan(pos_, count);
    pos_ += count;
    return piece;
  }
  s9::ConstByteSpan Rest() { return Take(Left()); }
  std::string TakeString(std::size_t n) {
    s9::ConstByteSpan piece = Take(n);
    return std::string(piece.begin(), piece.end());
  }

 private:
  s9::ConstByteSpan bytes_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
