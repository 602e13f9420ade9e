/*
 * Reads and writes one treasure's owner, place and effects in place. The record holds no text; for
 * a new treasure that lies in a separate record found by number, so treasure 105 goes with text
 * record 5.
 */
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
  // The 120 treasures take 1,200 bytes.
  static constexpr std::size_t kSize = 10;

  using Base::Base;

  // officer number; at or above the officer count: no owner
  std::uint16_t Owner() const { return this->U16(fields::treasure::kOwner); }
  // Does not touch Place(), so a caller that hands a treasure over has to decide about both
  // fields.
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kOwner, v);
  }
  std::uint8_t Kind() const { return this->U8(fields::treasure::kKind); }
  void SetKind(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kKind, v);
  }
  std::uint8_t Ability() const { return this->U8(fields::treasure::kAbility); }
  void SetAbility(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kAbility, v);
  }
  // Returned as the stored number and not as a bool, so values other than 0 and 1 stay visible to
  // the caller.
  std::uint8_t Unearthed() const { return this->U8(fields::treasure::kUnearthed); }
  void SetUnearthed(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kUnearthed, v);
  }
  std::uint8_t Picture() const { return this->U8(fields::treasure::kPicture); }
  void SetPicture(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kPicture, v);
  }
  std::uint8_t AddedLoyalty() const { return this->U8(fields::treasure::kLoyalty); }
  void SetAddedLoyalty(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kLoyalty, v);
  }
  std::uint8_t AddedTactic() const { return this->U8(fields::treasure::kTactic); }
  void SetAddedTactic(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kTactic, v);
  }
  // 0-49 city, 50-186 district + 50
  std::uint8_t Place() const { return this->U8(fields::treasure::kPlace); }
  // A district needs its offset added first: district 12 is written as 62, and the highest, 136,
  // as 186.
  void SetPlace(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kPlace, v);
  }
};

using SaveTreasure = BasicSaveTreasure<std::uint8_t>;
using ConstSaveTreasure = BasicSaveTreasure<const std::uint8_t>;

}  // namespace savewright
