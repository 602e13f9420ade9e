#pragma once
// The 31 tactic flags of officers and forces, packed into four bytes: flag k
// is bit (k mod 8) of byte (k div 8). Bit 7 of the fourth byte is no tactic;
// reading ignores it and packing writes it as 0.
#include <array>
#include <cstdint>

namespace scenwright {

inline constexpr int kTacticFlagCount = 31;
using TacticFlags = std::array<bool, kTacticFlagCount>;

inline TacticFlags UnpackTacticFlags(const std::array<std::uint8_t, 4>& bytes) {
  TacticFlags flags{};
  for (int k = 0; k < kTacticFlagCount; ++k) flags[k] = (bytes[k / 8] >> (k % 8)) & 1;
  return flags;
}

inline std::array<std::uint8_t, 4> PackTacticFlags(const TacticFlags& flags) {
  std::array<std::uint8_t, 4> bytes{};
  for (int k = 0; k < kTacticFlagCount; ++k)
    if (flags[k]) bytes[k / 8] = static_cast<std::uint8_t>(bytes[k / 8] | (1u << (k % 8)));
  return bytes;
}

}  // namespace scenwright
