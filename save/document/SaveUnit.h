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
  static constexpr std::size_t kCompactSize = 42;
  using Base::Base;

  std::uint8_t Flags() const { return this->U8(0); }
  void SetFlags(std::uint32_t v) const requires Base::kWritable { this->SetU8(0, v); }
  // acts as a single officer rather than as a unit
  bool SingleOfficer() const { return this->Bit(0, 1); }
  void SetSingleOfficer(bool on) const requires Base::kWritable { this->SetBit(0, 1, on); }
  // bit 0 enemy-near attack, 1 retreat allowed, 2 pursuit allowed, 3 attack afterwards
  std::uint8_t ExtraOrders() const { return this->High4(1); }
  void SetExtraOrders(std::uint32_t v) const requires Base::kWritable { this->SetHigh4(1, v); }
  std::uint32_t Troops() const { return this->U32(4); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable { this->SetU32(4, v); }
  std::uint32_t Wounded() const { return this->U32(8); }
  void SetWounded(std::uint32_t v) const requires Base::kWritable { this->SetU32(8, v); }
  std::uint16_t Target() const { return this->U16(12); }
  void SetTarget(std::uint32_t v) const requires Base::kWritable { this->SetU16(12, v); }
  std::uint16_t TargetType() const { return this->U16(14); }
  void SetTargetType(std::uint32_t v) const requires Base::kWritable { this->SetU16(14, v); }
  std::uint16_t Object() const { return this->U16(16); }
  void SetObject(std::uint32_t v) const requires Base::kWritable { this->SetU16(16, v); }
  std::uint16_t ObjectType() const { return this->U16(18); }
  void SetObjectType(std::uint32_t v) const requires Base::kWritable { this->SetU16(18, v); }
  std::uint8_t Status() const { return this->U8(32); }
  void SetStatus(std::uint32_t v) const requires Base::kWritable { this->SetU8(32, v); }
  std::uint8_t Morale() const { return this->U8(34); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable { this->SetU8(34, v); }
  std::uint8_t Arrival() const { return this->U8(35); }
  void SetArrival(std::uint32_t v) const requires Base::kWritable { this->SetU8(35, v); }
  std::uint8_t Order() const { return this->U8(36); }
  void SetOrder(std::uint32_t v) const requires Base::kWritable { this->SetU8(36, v); }
  std::uint8_t Formation() const { return this->U8(38); }
  void SetFormation(std::uint32_t v) const requires Base::kWritable { this->SetU8(38, v); }
  // 0-49 city, 50-186 district + 50, 250 and above none
  std::uint8_t Place() const { return this->U8(39); }
  void SetPlace(std::uint32_t v) const requires Base::kWritable { this->SetU8(39, v); }
  // force number; 255 = the slot holds no unit
  std::uint8_t Owner() const { return this->U8(40); }
  void SetOwner(std::uint32_t v) const requires Base::kWritable { this->SetU8(40, v); }
  std::uint8_t Ships() const { return this->U8(43); }
  void SetShips(std::uint32_t v) const requires Base::kWritable { this->SetU8(43, v); }
};

using SaveUnit = BasicSaveUnit<std::uint8_t>;
using ConstSaveUnit = BasicSaveUnit<const std::uint8_t>;

}  // namespace savewright
