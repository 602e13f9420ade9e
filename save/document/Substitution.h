#pragma once
// The byte substitution of the extended save variant.
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/Bytes.h"

namespace savewright {

// kDecodeTable[stored] = plain; kEncodeTable[plain] = stored.
extern const std::array<std::uint8_t, 256> kDecodeTable;
extern const std::array<std::uint8_t, 256> kEncodeTable;

// The byte an area holds where the file gave it nothing (compact city bytes
// 46-49), in stored form.
inline constexpr std::uint8_t kStoredFill = 0x9E;

// Replace each of `count` bytes in place by its decoded (plain) or encoded
// (stored) value; return `count`.
std::size_t Decode(std::uint8_t* bytes, std::size_t count);
std::size_t Encode(std::uint8_t* bytes, std::size_t count);

// The same from `from` into `to`, which either do not overlap or are the same.
std::size_t DecodeCopy(const std::uint8_t* from, std::uint8_t* to, std::size_t count);
std::size_t EncodeCopy(const std::uint8_t* from, std::uint8_t* to, std::size_t count);

inline std::size_t Decode(s9::ByteSpan bytes) {
  return Decode(bytes.data(), bytes.size());
}
inline std::size_t Encode(s9::ByteSpan bytes) {
  return Encode(bytes.data(), bytes.size());
}

}  // namespace savewright
