/*
 * Views one treasure entry and hands its fields out as small integers; the codes for no tactic, no
 * holder and not yet unearthed come back as they are, and the caller has to recognise them.
 */
#pragma once
// One treasure record. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenTreasure : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint8_t Picture() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kPicture));
  }
  void SetPicture(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kPicture, v);
  }
  std::uint8_t Kind() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kKind));
  }
  void SetKind(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kKind, v);
  }
  std::uint8_t LoyaltyBonus() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kLoyaltyBonus));
  }
  void SetLoyaltyBonus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kLoyaltyBonus, v);
  }
  std::uint8_t AbilityBonus() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kAbilityBonus));
  }
  void SetAbilityBonus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kAbilityBonus, v);
  }
  // A tactic number from 0 to 34, or 255 for none, so test for 255 before using it as an index
  // into the tactic table.
  std::uint8_t Tactic() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kTactic));
  }
  void SetTactic(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kTactic, v);
  }
  // Needs the full 16 bits: cut to a byte, the no-holder code 65535 would become 255 and no longer
  // be recognised.
  std::uint16_t Holder() const {
    return static_cast<std::uint16_t>(this->Get(fields::treasure::kHolder));
  }
  void SetHolder(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kHolder, v);
  }
  // The sense is the reverse of the name: 1 means still hidden, and 0 or any other value means
  // found.
  std::uint8_t Unearthed() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kUnearthed));
  }
  void SetUnearthed(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kUnearthed, v);
  }
  // Cities and districts share this one number: 30 is city 30, while 60 is district 10, since
  // districts start at 50.
  std::uint8_t Location() const {
    return static_cast<std::uint8_t>(this->Get(fields::treasure::kLocation));
  }
  void SetLocation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::treasure::kLocation, v);
  }
};

using ScenTreasure = BasicScenTreasure<std::uint8_t>;
using ConstScenTreasure = BasicScenTreasure<const std::uint8_t>;

}  // namespace scenwright
