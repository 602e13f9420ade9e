/*
 * Gives typed access to one title entry's bytes, with one template serving both the editable alias
 * and the read-only one, whose setters the requires clause rules out.
 */
#pragma once
// One entry of the officer-title table. Named accessors over the entry's bytes, made of the fields
// in ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenTitle : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint16_t Troops() const {
    return static_cast<std::uint16_t>(this->Get(fields::title::kTroops));
  }
  void SetTroops(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::title::kTroops, v);
  }
  std::uint8_t Class() const { return static_cast<std::uint8_t>(this->Get(fields::title::kClass)); }
  void SetClass(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::title::kClass, v);
  }
  std::uint16_t Salary() const {
    return static_cast<std::uint16_t>(this->Get(fields::title::kSalary));
  }
  void SetSalary(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::title::kSalary, v);
  }
  // A bit mask, so test bits rather than compare numbers: 5 is bits 0 and 2, leadership and
  // intelligence together, and 0 raises no ability.
  std::uint8_t Abilities() const {
    return static_cast<std::uint8_t>(this->Get(fields::title::kAbilities));
  }
  void SetAbilities(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::title::kAbilities, v);
  }
  // One amount shared by the abilities marked in the mask: with Abilities() 3 and a bonus of 2,
  // leadership and war each gain 2.
  std::uint8_t Bonus() const { return static_cast<std::uint8_t>(this->Get(fields::title::kBonus)); }
  void SetBonus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::title::kBonus, v);
  }
};

using ScenTitle = BasicScenTitle<std::uint8_t>;
using ConstScenTitle = BasicScenTitle<const std::uint8_t>;

}  // namespace scenwright
