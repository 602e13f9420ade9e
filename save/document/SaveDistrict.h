#pragma once
// One district record (200 in the document, 137 of them named).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveDistrict : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 48;

  using Base::Base;

  // state detail bytes, set with the state in the extended variant
  std::uint8_t StateDetailA() const { return this->U8(4); }
  void SetStateDetailA(std::uint32_t v) const requires Base::kWritable { this->SetU8(4, v); }
  std::uint8_t StateDetailB() const { return this->U8(5); }
  void SetStateDetailB(std::uint32_t v) const requires Base::kWritable { this->SetU8(5, v); }
  // bit 6 set: not in its normal state
  std::uint8_t StateDetailC() const { return this->U8(6); }
  void SetStateDetailC(std::uint32_t v) const requires Base::kWritable { this->SetU8(6, v); }
  std::uint8_t StateDetailD() const { return this->U8(7); }
  void SetStateDetailD(std::uint32_t v) const requires Base::kWritable { this->SetU8(7, v); }
  std::uint32_t Troops() const { return this->U32(8); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable { this->SetU32(8, v); }
  std::uint32_t Wounded() const { return this->U32(12); }
  void SetWounded(std::uint32_t v) const requires Base::kWritable { this->SetU32(12, v); }
  std::uint16_t Durability() const { return this->U16(24); }
  void SetDurability(std::uint32_t v) const requires Base::kWritable { this->SetU16(24, v); }
  std::uint16_t MapX() const { return this->U16(26); }
  void SetMapX(std::uint32_t v) const requires Base::kWritable { this->SetU16(26, v); }
  std::uint16_t MapY() const { return this->U16(28); }
  void SetMapY(std::uint32_t v) const requires Base::kWritable { this->SetU16(28, v); }
  // city number; 255 = none
  std::uint8_t GoverningCity() const { return this->U8(34); }
  void SetGoverningCity(std::uint32_t v) const requires Base::kWritable { this->SetU8(34, v); }
  // FacilityNameTable code; 255 = none
  std::uint8_t Facility() const { return this->U8(35); }
  void SetFacility(std::uint32_t v) const requires Base::kWritable { this->SetU8(35, v); }
  std::uint8_t StateCode() const { return this->U8(36); }
  void SetStateCode(std::uint32_t v) const requires Base::kWritable { this->SetU8(36, v); }
  std::uint8_t Morale() const { return this->U8(38); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable { this->SetU8(38, v); }
  // force number; 255 = none
  std::uint8_t Owner() const { return this->U8(41); }
  void SetOwner(std::uint32_t v) const requires Base::kWritable { this->SetU8(41, v); }

  // The 48-bit tactic and feature set (bit n in byte n / 8, at bit n % 8).
  bool TacticSetBit(int n) const { return this->SetMember(42, n); }
  void SetTacticSetBit(int n, bool on) const requires Base::kWritable {
    this->SetSetMember(42, n, on);
  }
  void ClearTacticSet() const requires Base::kWritable {
    for (std::size_t i = 0; i < kTacticSetBytes; ++i) this->SetU8(42 + i, 0);
  }
};

using SaveDistrict = BasicSaveDistrict<std::uint8_t>;
using ConstSaveDistrict = BasicSaveDistrict<const std::uint8_t>;

}  // namespace savewright
