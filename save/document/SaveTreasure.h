#pragma once
// One treasure record: 0-99 the game's own, 100-119 the new treasures.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveTreasure : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 10;

  using Base::Base;

  // officer number; at or above the officer count: no owner
  std::uint16_t Owner() const { return this->U16(0); }
  void SetOwner(std::uint32_t v) const requires Base::kWritable { this->SetU16(0, v); }
  std::uint8_t Kind() const { return this->Low4(2); }
  void SetKind(std::uint32_t v) const requires Base::kWritable { this->SetLow4(2, v); }
  std::uint8_t Ability() const { return this->High4(2); }
  void SetAbility(std::uint32_t v) const requires Base::kWritable { this->SetHigh4(2, v); }
  std::uint8_t Unearthed() const { return this->U8(3); }
  void SetUnearthed(std::uint32_t v) const requires Base::kWritable { this->SetU8(3, v); }
  std::uint8_t Picture() const { return this->U8(6); }
  void SetPicture(std::uint32_t v) const requires Base::kWritable { this->SetU8(6, v); }
  std::uint8_t AddedLoyalty() const { return this->U8(7); }
  void SetAddedLoyalty(std::uint32_t v) const requires Base::kWritable { this->SetU8(7, v); }
  std::uint8_t AddedTactic() const { return this->U8(8); }
  void SetAddedTactic(std::uint32_t v) const requires Base::kWritable { this->SetU8(8, v); }
  // 0-49 city, 50-186 district + 50
  std::uint8_t Place() const { return this->U8(9); }
  void SetPlace(std::uint32_t v) const requires Base::kWritable { this->SetU8(9, v); }
};

using SaveTreasure = BasicSaveTreasure<std::uint8_t>;
using ConstSaveTreasure = BasicSaveTreasure<const std::uint8_t>;

}  // namespace savewright
