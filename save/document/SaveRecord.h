#pragma once
// Shared plumbing of the record types: a record is a view over its bytes in the
// document. `Byte` is std::uint8_t for a writable view and const std::uint8_t
// for a read-only one (what a const document hands out); setters exist only on
// writable views.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "common/Bytes.h"

namespace savewright {

// The six-byte tactic and feature set of cities and districts follows the
// game's tactic order; two of its bits are terrain features.
inline constexpr std::size_t kTacticSetBytes = 6;
inline constexpr int kRockfallBit = 39;
inline constexpr int kArcheryPlatformBit = 40;

// Officers and forces pack 31 tactic flags into four bytes, bit 0 first.
inline constexpr int kTacticFlagCount = 31;
inline constexpr std::uint32_t kTacticFlagMask = 0x7FFF'FFFF;

template <class Byte>
concept RecordByte = std::is_same_v<std::remove_const_t<Byte>, std::uint8_t>;

template <RecordByte Byte>
class SaveRecord {
 public:
  static constexpr bool kWritable = !std::is_const_v<Byte>;

  explicit SaveRecord(std::span<Byte> bytes) : bytes_(bytes) {}

  std::span<Byte> Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

 protected:
  std::uint8_t U8(std::size_t o) const { return s9::ReadU8(bytes_, o); }
  std::uint16_t U16(std::size_t o) const { return s9::ReadU16(bytes_, o); }
  std::uint32_t U32(std::size_t o) const { return s9::ReadU32(bytes_, o); }
  std::uint8_t Low4(std::size_t o) const { return U8(o) & 0x0F; }
  std::uint8_t High4(std::size_t o) const { return U8(o) >> 4; }
  bool Bit(std::size_t o, int bit) const { return (U8(o) >> bit) & 1; }

  void SetU8(std::size_t o, std::uint32_t v) const requires kWritable { s9::WriteU8(bytes_, o, v); }
  void SetU16(std::size_t o, std::uint32_t v) const requires kWritable {
    s9::WriteU16(bytes_, o, v);
  }
  void SetU32(std::size_t o, std::uint32_t v) const requires kWritable {
    s9::WriteU32(bytes_, o, v);
  }
  void SetLow4(std::size_t o, std::uint32_t v) const requires kWritable {
    SetU8(o, (U8(o) & 0xF0) | (v & 0x0F));
  }
  void SetHigh4(std::size_t o, std::uint32_t v) const requires kWritable {
    SetU8(o, (U8(o) & 0x0F) | ((v & 0x0F) << 4));
  }
  void SetBit(std::size_t o, int bit, bool on) const requires kWritable {
    const std::uint8_t mask = static_cast<std::uint8_t>(1u << bit);
    SetU8(o, on ? (U8(o) | mask) : (U8(o) & ~mask));
  }

  // Bit n of a set that starts at byte `o`: byte n / 8, bit n % 8.
  bool SetMember(std::size_t o, int n) const { return Bit(o + n / 8, n % 8); }
  void SetSetMember(std::size_t o, int n, bool on) const requires kWritable {
    SetBit(o + n / 8, n % 8, on);
  }

  // The 31 tactic flags at `o`; writing them keeps bit 31 and clears the two
  // bytes after the flags, as the game's own editor screens do.
  std::uint32_t TacticFlags(std::size_t o) const { return U32(o) & kTacticFlagMask; }
  void SetTacticFlags(std::size_t o, std::uint32_t flags) const requires kWritable {
    SetU32(o, (U32(o) & ~kTacticFlagMask) | (flags & kTacticFlagMask));
    SetU8(o + 4, 0);
    SetU8(o + 5, 0);
  }

  // A zero-terminated text inside a field of `capacity` bytes; a field with no
  // zero ends at the field's end, never beyond it.
  std::string Text(std::size_t o, std::size_t capacity) const {
    s9::CheckRange(bytes_.size(), o, capacity);
    std::size_t n = 0;
    while (n < capacity && bytes_[o + n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(bytes_.data() + o), n);
  }
  // Writes the text and its terminating zero at the start of the field; the
  // bytes after the zero stay as they were. A text that leaves no room for the
  // zero is cut to capacity - 1 bytes.
  void SetText(std::size_t o, std::size_t capacity,
               std::string_view text) const requires kWritable {
    s9::CheckRange(bytes_.size(), o, capacity);
    const std::size_t n = text.size() < capacity ? text.size() : capacity - 1;
    for (std::size_t i = 0; i < n; ++i) bytes_[o + i] = static_cast<std::uint8_t>(text[i]);
    bytes_[o + n] = 0;
  }

 private:
  std::span<Byte> bytes_;
};

}  // namespace savewright
