/*
 * Reads and writes the fields of one unit in place, in the 44-byte full form. Slots are fixed, and
 * the owner byte decides whether one is in use, so check Owner() before trusting the other fields.
 * Officers refer to a unit by its slot number plus 250 in their place field, which means that
 * filling, emptying or moving a slot here also calls for changes in the officer records.
 */
#pragma once
// One unit record as the document holds it (full form); a base file stores it
// compact, without bytes 28-29.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveUnit : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 44;
  // Without bytes 28-29, whatever follows them sits two bytes earlier: full byte 30 is compact
  // byte 28. A compact record therefore has to be widened to the full form before this class can
  // read it.
  static constexpr std::size_t kCompactSize = 42;
  using Base::Base;

  std::uint8_t Flags() const { return this->U8(fields::unit::kFlags); }
  void SetFlags(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kFlags, v);
  }
  // acts as a single officer rather than as a unit
  bool SingleOfficer() const { return this->Flag(fields::unit::kSingle); }
  void SetSingleOfficer(bool on) const requires Base::kWritable {
    this->Set(fields::unit::kSingle, on);
  }
  // bit 0 enemy-near attack, 1 retreat allowed, 2 pursuit allowed, 3 attack afterwards
  std::uint8_t ExtraOrders() const { return this->U8(fields::unit::kExtraOrders); }
  // Replaces all the orders together. The value 6 allows retreat and pursuit (bits 1 and 2) and
  // switches the other two off; to change one order, start from ExtraOrders().
  void SetExtraOrders(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kExtraOrders, v);
  }
  std::uint32_t Troops() const { return this->U32(fields::unit::kTroops); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kTroops, v);
  }
  std::uint32_t Wounded() const { return this->U32(fields::unit::kWounded); }
  // Stored apart from the troops, and writing it leaves Troops() unchanged.
  void SetWounded(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kWounded, v);
  }
  std::uint16_t Target() const { return this->U16(fields::unit::kTarget); }
  // Number and type are separate fields. Set TargetType in the same edit, or the new number is
  // read under the old type.
  void SetTarget(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kTarget, v);
  }
  std::uint16_t TargetType() const { return this->U16(fields::unit::kTargetType); }
  void SetTargetType(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kTargetType, v);
  }
  std::uint16_t Object() const { return this->U16(fields::unit::kObject); }
  // Goes with ObjectType in the same way as the target and its type.
  void SetObject(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kObject, v);
  }
  std::uint16_t ObjectType() const { return this->U16(fields::unit::kObjectType); }
  void SetObjectType(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kObjectType, v);
  }
  std::uint8_t Status() const { return this->U8(fields::unit::kStatus); }
  void SetStatus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kStatus, v);
  }
  std::uint8_t Morale() const { return this->U8(fields::unit::kMorale); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kMorale, v);
  }
  std::uint8_t Arrival() const { return this->U8(fields::unit::kArrival); }
  void SetArrival(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kArrival, v);
  }
  std::uint8_t Order() const { return this->U8(fields::unit::kOrder); }
  void SetOrder(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kOrder, v);
  }
  std::uint8_t Formation() const { return this->U8(fields::unit::kFormation); }
  void SetFormation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kFormation, v);
  }
  // 0-49 city, 50-186 district + 50, 250 and above none
  std::uint8_t Place() const { return this->U8(fields::unit::kPlace); }
  // One byte wide, so the officers' place numbers do not carry over: 250 is unit 0 there but no
  // place here. Cities and districts up to 136 share the same numbers in both.
  void SetPlace(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kPlace, v);
  }
  // force number; 255 = the slot holds no unit
  std::uint8_t Owner() const { return this->U8(fields::unit::kOwner); }
  // Writing 255 frees the slot but clears nothing else, and officers whose place is this unit
  // still point at it until their own records are changed.
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kOwner, v);
  }
  std::uint8_t Ships() const { return this->U8(fields::unit::kShips); }
  void SetShips(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::unit::kShips, v);
  }
};

using SaveUnit = BasicSaveUnit<std::uint8_t>;
using ConstSaveUnit = BasicSaveUnit<const std::uint8_t>;

}  // namespace savewright
