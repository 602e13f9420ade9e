/*
 * Exposes one formation's values for reading and editing: the three ratings against units,
 * defenders and cities, then defence, mobility, view, cost and slots. The single values have one
 * field each, while the slots share a field and are told apart by an index. SlotExtra stands
 * beside them with a field and accessors of its own.
 */
#pragma once
// One entry of the formation table. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

// The inherited constructors let a formation be made from whatever makes a Record of the same
// Byte; with no members added, there is nothing more to initialise.
template <s9::RecordByte Byte>
class BasicScenFormation : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint16_t VersusUnits() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kVersusUnits));
  }
  // The three ratings are separate fields, so writing this one leaves the other two as they were.
  void SetVersusUnits(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kVersusUnits, v);
  }
  std::uint16_t VersusDefenders() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kVersusDefenders));
  }
  void SetVersusDefenders(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kVersusDefenders, v);
  }
  std::uint16_t VersusCities() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kVersusCities));
  }
  void SetVersusCities(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kVersusCities, v);
  }
  std::uint16_t Defence() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kDefence));
  }
  void SetDefence(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kDefence, v);
  }
  std::uint16_t Mobility() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kMobility));
  }
  void SetMobility(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kMobility, v);
  }
  // The return type has to keep up with the field: if it ever held 300, the cast would return 44.
  std::uint8_t ViewDistance() const {
    return static_cast<std::uint8_t>(this->Get(fields::formation::kViewDistance));
  }
  void SetViewDistance(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kViewDistance, v);
  }
  std::uint8_t ViewRange() const {
    return static_cast<std::uint8_t>(this->Get(fields::formation::kViewRange));
  }
  void SetViewRange(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kViewRange, v);
  }
  std::uint16_t Cost() const {
    return static_cast<std::uint16_t>(this->Get(fields::formation::kCost));
  }
  void SetCost(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kCost, v);
  }
  // The index goes to Get as it came, with no range check in this class; how many slots there are
  // is a matter of the kSlot field.
  std::uint8_t Slot(int slot) const {
    return static_cast<std::uint8_t>(this->Get(fields::formation::kSlot, slot));
  }
  // Slot and value change places on the way: SetSlot(2, 7) becomes Set with value 7 and index 2.
  void SetSlot(int slot, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kSlot, v, slot);
  }
  std::uint8_t SlotExtra() const {
    return static_cast<std::uint8_t>(this->Get(fields::formation::kSlotExtra));
  }
  // Has to be called on its own, as SetSlot writes through a different field.
  void SetSlotExtra(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::formation::kSlotExtra, v);
  }
};

using ScenFormation = BasicScenFormation<std::uint8_t>;
using ConstScenFormation = BasicScenFormation<const std::uint8_t>;

}  // namespace scenwright
