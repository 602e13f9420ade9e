#pragma once
// The state and feature of a city or a district, as the state combo (1015)
// and the feature combo (1016) of both pages show and store them. City and
// district records name these fields alike, so one rule serves both.
#include <cstdint>
#include <optional>

#include "save/document/SaveRecord.h"
#include "save/document/SaveVariant.h"

namespace savewright {

// Values of the state combo's entries; the game's state codes.
inline constexpr int kStateNormal = 1;
inline constexpr int kStateBattle = 2;
inline constexpr int kStateTrapped = 3;
inline constexpr int kStateConfused = 6;

// Values of the feature combo's entries.
inline constexpr int kFeatureNone = 0;
inline constexpr int kFeatureRockfall = 1;
inline constexpr int kFeatureArcheryPlatform = 2;

// Detail byte C, bit 6: the place is not in its normal state (extended saves).
inline constexpr std::uint8_t kAbnormalStateBit = 0x40;

// The state the combo shows. Extended saves keep it in the detail bytes and
// the code; base saves in the code alone, and a code the combo does not offer
// gives nullopt (the combo keeps what it showed).
template <class Record>
std::optional<int> ShownState(const Record& record, SaveVariant variant) {
  const int code = record.StateCode();
  if (variant == SaveVariant::Extended) {
    if (!(record.StateDetailC() & kAbnormalStateBit)) return kStateNormal;
    if (code == kStateConfused || code == kStateTrapped) return code;
    return kStateBattle;
  }
  if (code == kStateNormal || code == kStateBattle || code == kStateTrapped ||
      code == kStateConfused)
    return code;
  return std::nullopt;
}

// Stores the combo's value (-1 when nothing is selected: the code's low byte).
// The extended game marks battle with code 1 and the abnormal-state bit.
template <class Record>
void StoreState(const Record& record, SaveVariant variant, int value) {
  record.SetStateCode(static_cast<std::uint32_t>(value));
  if (variant != SaveVariant::Extended) return;
  record.SetStateDetailB(0);
  record.SetStateDetailD(0);
  if (value == kStateNormal) {
    record.SetStateDetailA(1);
    record.SetStateDetailC(0);
    return;
  }
  record.SetStateDetailA(5);
  record.SetStateDetailC(kAbnormalStateBit);
  if (value == kStateBattle) record.SetStateCode(kStateNormal);
}

template <class Record>
int ShownFeature(const Record& record) {
  if (record.TacticSetBit(kRockfallBit)) return kFeatureRockfall;
  if (record.TacticSetBit(kArcheryPlatformBit)) return kFeatureArcheryPlatform;
  return kFeatureNone;
}

// Only the two feature bits change; every other bit of the set stays as read.
template <class Record>
void StoreFeature(const Record& record, int value) {
  record.SetTacticSetBit(kRockfallBit, value == kFeatureRockfall);
  record.SetTacticSetBit(kArcheryPlatformBit, value == kFeatureArcheryPlatform);
}

}  // namespace savewright
