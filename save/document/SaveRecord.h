#pragma once
// What the save records add to the shared record base: the packed tactic
// flags of officers and forces and the tactic and feature set of cities and
// districts.
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/Record.h"
#include "save/document/SaveFields.h"

namespace savewright {

using s9::RecordByte;

// The six-byte tactic and feature set of cities and districts follows the
// game's tactic order; two of its bits are terrain features.
inline constexpr std::size_t kTacticSetBytes = 6;
inline constexpr int kRockfallBit = 39;
inline constexpr int kArcheryPlatformBit = 40;

// Officers and forces pack 31 tactic flags into four bytes, bit 0 first.
inline constexpr int kTacticFlagCount = 31;
inline constexpr std::uint32_t kTacticFlagMask = 0x7FFF'FFFF;

template <RecordByte Byte>
class SaveRecord : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;
  using Base::kWritable;

 protected:
  // The 31 tactic flags of `flags`; writing them keeps bit 31 and clears the
  // spare bytes after the flags, as the game's own editor screens do.
  std::uint32_t TacticFlags(const s9::Field& flags) const {
    return this->FlagBytes(flags) & kTacticFlagMask;
  }
  void SetTacticFlags(const s9::Field& flags, const s9::Field& spare,
                      std::uint32_t v) const requires kWritable {
    this->SetFlagBytes(flags, (this->FlagBytes(flags) & ~kTacticFlagMask) | (v & kTacticFlagMask));
    this->Set(spare, 0);
  }
  void ClearFlags(const s9::Field& set) const requires kWritable { this->SetFlagBytes(set, 0); }
};

}  // namespace savewright
