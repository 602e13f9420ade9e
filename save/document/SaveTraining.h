#pragma once
// The training state of an extended save: eight slots of 176 bytes, one per
// force in training, read by the training viewer.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveTrainingSlot : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 176;
  using Base::Base;

  std::uint8_t CurrentWar() const { return this->U8(46); }
  std::uint8_t CurrentIntelligence() const { return this->U8(47); }
  std::uint8_t CurrentPolitics() const { return this->U8(48); }
  std::uint8_t CurrentLeadership() const { return this->U8(49); }
  // Tactic byte k (0-3) of the four at 106.
  std::uint8_t TacticByte(int k) const {
    s9::CheckRange(4, static_cast<std::size_t>(k), 1);
    return this->U8(106 + static_cast<std::size_t>(k));
  }
  std::uint8_t InitialLeadership() const { return this->U8(118); }
  std::uint8_t InitialWar() const { return this->U8(119); }
  std::uint8_t InitialIntelligence() const { return this->U8(120); }
  std::uint8_t InitialPolitics() const { return this->U8(121); }
  std::uint8_t MaxWar() const { return this->U8(122); }
  std::uint8_t MaxIntelligence() const { return this->U8(123); }
  std::uint8_t MaxPolitics() const { return this->U8(124); }
  std::uint8_t MaxLeadership() const { return this->U8(125); }
  // Apparently the ability the training currently favours.
  std::uint8_t Focus() const { return this->U8(127); }
  std::uint16_t RemainingTurns() const { return this->U16(128); }
};

template <RecordByte Byte>
class BasicSaveTraining : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 7'600;
  static constexpr int kSlotCount = 8;
  using Base::Base;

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
