/*
 * Gives read access to the training state, first by slot and then by field. A BasicSaveTraining
 * covers the whole area, and Slot(k) cuts out 176 bytes of it and wraps them in a
 * BasicSaveTrainingSlot, whose getters read the abilities, tactic bytes and remaining turns.
 * Neither class defines setters, even for writable bytes.
 */
#pragma once
// The training state of an extended save: eight slots of 176 bytes, one per
// force in training, read by the training viewer.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Holds the four abilities three times over, as current, initial and maximum values, so progress
// can be judged from one slot alone.
template <RecordByte Byte>
class BasicSaveTrainingSlot : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = kTrainingSlotSize;
  using Base::Base;

  std::uint8_t CurrentWar() const { return this->U8(fields::training::kWar); }
  std::uint8_t CurrentIntelligence() const { return this->U8(fields::training::kIntelligence); }
  std::uint8_t CurrentPolitics() const { return this->U8(fields::training::kPolitics); }
  std::uint8_t CurrentLeadership() const { return this->U8(fields::training::kLeadership); }
  // Tactic byte k (0-3).
  std::uint8_t TacticByte(int k) const { return this->U8(fields::training::kTacticBytes, k); }
  std::uint8_t InitialLeadership() const { return this->U8(fields::training::kInitialLeadership); }
  std::uint8_t InitialWar() const { return this->U8(fields::training::kInitialWar); }
  std::uint8_t InitialIntelligence() const {
    return this->U8(fields::training::kInitialIntelligence);
  }
  std::uint8_t InitialPolitics() const { return this->U8(fields::training::kInitialPolitics); }
  std::uint8_t MaxWar() const { return this->U8(fields::training::kMaxWar); }
  std::uint8_t MaxIntelligence() const { return this->U8(fields::training::kMaxIntelligence); }
  std::uint8_t MaxPolitics() const { return this->U8(fields::training::kMaxPolitics); }
  std::uint8_t MaxLeadership() const { return this->U8(fields::training::kMaxLeadership); }
  // Apparently the ability the training currently favours.
  std::uint8_t Focus() const { return this->U8(fields::training::kFocus); }
  std::uint16_t RemainingTurns() const { return this->U16(fields::training::kRemainingTurns); }
};

template <RecordByte Byte>
class BasicSaveTraining : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  // Larger than the slots need: eight slots of 176 bytes end at byte 1,408, and the remaining
  // 6,192 bytes have no accessor here.
  static constexpr std::size_t kSize = 7'600;
  static constexpr int kSlotCount = kTrainingSlotCount;
  using Base::Base;

  // The index is checked before subspan, which has undefined behaviour when asked for bytes
  // outside its span. The cast turns a negative k into a huge number for that check. Slot 3 starts
  // at byte 528 and ends before byte 704. The result refers to the same bytes as this object, so
  // it must not outlive them, and it keeps the same Byte type.
  BasicSaveTrainingSlot<Byte> Slot(int k) const {
    s9::CheckRange(kSlotCount, static_cast<std::size_t>(k), 1);
    return BasicSaveTrainingSlot<Byte>(
        this->Bytes().subspan(static_cast<std::size_t>(k) * BasicSaveTrainingSlot<Byte>::kSize,
                              BasicSaveTrainingSlot<Byte>::kSize));
  }
};

using SaveTrainingSlot = BasicSaveTrainingSlot<std::uint8_t>;
using ConstSaveTrainingSlot = BasicSaveTrainingSlot<const std::uint8_t>;
using SaveTraining = BasicSaveTraining<std::uint8_t>;
using ConstSaveTraining = BasicSaveTraining<const std::uint8_t>;

}  // namespace savewright
