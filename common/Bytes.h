/*
 * Sends the fixed-width reads and writes through ReadLe and WriteLe, which call CheckRange before
 * touching a byte, so a refused write leaves the buffer unchanged. The named wrappers only fix the
 * width and convert the type.
 */
#pragma once
// Little-endian field access at byte offsets. An access that does not fit in
// the buffer throws std::out_of_range in every build: a wrong offset is a bug
// to be caught, never a silent read of neighbouring memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace s9 {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

[[noreturn]] void ThrowOutOfRange(std::size_t size, std::size_t offset, std::size_t width);

// Written as a subtraction because offset + width could wrap. In a 10-byte buffer, width 4 allows
// offsets up to 6.
inline void CheckRange(std::size_t size, std::size_t offset, std::size_t width) {
  if (width > size || offset > size - width) [[unlikely]]
    ThrowOutOfRange(size, offset, width);
}

// Starts at the highest byte: 34 12 gives 0x12, then 0x1200 | 0x34 = 0x1234. A width over 4 would
// shift the top bytes out.
inline std::uint32_t ReadLe(ConstByteSpan b, std::size_t offset, std::size_t width) {
  CheckRange(b.size(), offset, width);
  std::uint32_t v = 0;
  for (std::size_t i = width; i-- > 0;) v = (v << 8) | b[offset + i];
  return v;
}

// Bits of v above the width are dropped: 0x123 written with width 1 stores 23.
inline void WriteLe(ByteSpan b, std::size_t offset, std::size_t width, std::uint32_t v) {
  CheckRange(b.size(), offset, width);
  for (std::size_t i = 0; i < width; ++i, v >>= 8) b[offset + i] = static_cast<std::uint8_t>(v);
}

inline std::uint8_t ReadU8(ConstByteSpan b, std::size_t o) {
  return static_cast<std::uint8_t>(ReadLe(b, o, 1));
}
inline std::uint16_t ReadU16(ConstByteSpan b, std::size_t o) {
  return static_cast<std::uint16_t>(ReadLe(b, o, 2));
}
inline std::uint32_t ReadU24(ConstByteSpan b, std::size_t o) {
  return ReadLe(b, o, 3);
}
inline std::uint32_t ReadU32(ConstByteSpan b, std::size_t o) {
  return ReadLe(b, o, 4);
}
inline std::int32_t ReadI32(ConstByteSpan b, std::size_t o) {
  return static_cast<std::int32_t>(ReadLe(b, o, 4));
}
// The cast takes the 16 bits as two's complement, so FF FF gives -1.
inline std::int16_t ReadI16(ConstByteSpan b, std::size_t o) {
  return static_cast<std::int16_t>(ReadLe(b, o, 2));
}

inline void WriteU8(ByteSpan b, std::size_t o, std::uint32_t v) {
  WriteLe(b, o, 1, v);
}
inline void WriteU16(ByteSpan b, std::size_t o, std::uint32_t v) {
  WriteLe(b, o, 2, v);
}
inline void WriteU24(ByteSpan b, std::size_t o, std::uint32_t v) {
  WriteLe(b, o, 3, v);
}
inline void WriteU32(ByteSpan b, std::size_t o, std::uint32_t v) {
  WriteLe(b, o, 4, v);
}
inline void WriteI32(ByteSpan b, std::size_t o, std::int32_t v) {
  WriteLe(b, o, 4, static_cast<std::uint32_t>(v));
}

}  // namespace s9
