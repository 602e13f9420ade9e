/*
 * Reads and writes one building kind's cost, durability and healing in place, in the bytes of its
 * table entry. Each getter narrows what Get returns to a fixed unsigned type, and each setter
 * hands its value to Set unchanged.
 */
#pragma once
// One entry of the building-kind table. Named accessors over the entry's bytes, made of the fields
// in ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

// Byte chooses between the editable form and the one over const bytes, where the requires clause
// takes the setters away.
template <s9::RecordByte Byte>
class BasicScenBuilding : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint16_t Cost() const {
    return static_cast<std::uint16_t>(this->Get(fields::building::kCost));
  }
  void SetCost(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::building::kCost, v);
  }
  std::uint16_t Durability() const {
    return static_cast<std::uint16_t>(this->Get(fields::building::kDurability));
  }
  void SetDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::building::kDurability, v);
  }
  std::uint8_t Healing() const {
    return static_cast<std::uint8_t>(this->Get(fields::building::kHealing));
  }
  void SetHealing(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::building::kHealing, v);
  }
};

using ScenBuilding = BasicScenBuilding<std::uint8_t>;
using ConstScenBuilding = BasicScenBuilding<const std::uint8_t>;

}  // namespace scenwright
