/*
 * Maps named accessors for one district onto the positions in fields::district, with the
 * SaveRecord base doing the reading and writing. Each accessor stands alone: nothing here ties
 * troops to wounded, or the state code to its detail bytes, so a caller that changes one must
 * bring the others along. The governing city and the owner are numbers of records in other areas,
 * with 255 for none.
 */
#pragma once
// One district record (200 in the document, 137 of them named).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Base::kWritable settles whether the setters are available. Being const members, they can be
// called on a const object.
template <RecordByte Byte>
class BasicSaveDistrict : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  // The same in both file variants, so the codec treats the 200 records as one stretch of 200 * 48
  // = 9,600 bytes.
  static constexpr std::size_t kSize = 48;

  using Base::Base;

  // state detail bytes, set with the state in the extended variant
  std::uint8_t StateDetailA() const { return this->U8(fields::district::kStateDetailA); }
  void SetStateDetailA(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kStateDetailA, v);
  }
  std::uint8_t StateDetailB() const { return this->U8(fields::district::kStateDetailB); }
  void SetStateDetailB(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kStateDetailB, v);
  }
  // bit 6 set: not in its normal state
  std::uint8_t StateDetailC() const { return this->U8(fields::district::kStateDetailC); }
  // Takes the whole byte, so clear bit 6 alone with StateDetailC() & ~64, which turns 67 into 3.
  void SetStateDetailC(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kStateDetailC, v);
  }
  std::uint8_t StateDetailD() const { return this->U8(fields::district::kStateDetailD); }
  void SetStateDetailD(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kStateDetailD, v);
  }
  std::uint32_t Troops() const { return this->U32(fields::district::kTroops); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kTroops, v);
  }
  std::uint32_t Wounded() const { return this->U32(fields::district::kWounded); }
  void SetWounded(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kWounded, v);
  }
  std::uint16_t Durability() const { return this->U16(fields::district::kDurability); }
  void SetDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kDurability, v);
  }
  std::uint16_t MapX() const { return this->U16(fields::district::kX); }
  void SetMapX(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kX, v);
  }
  std::uint16_t MapY() const { return this->U16(fields::district::kY); }
  void SetMapY(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kY, v);
  }
  // city number; 255 = none
  std::uint8_t GoverningCity() const { return this->U8(fields::district::kCity); }
  // The Cities area has records 0-49, so 255 fails the range check in SaveDocument::Record; test
  // for it before looking the city up.
  void SetGoverningCity(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kCity, v);
  }
  // FacilityNameTable code; 255 = none
  std::uint8_t Facility() const { return this->U8(fields::district::kFacility); }
  void SetFacility(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kFacility, v);
  }
  std::uint8_t StateCode() const { return this->U8(fields::district::kState); }
  // Writes the code alone; in the extended variant the detail bytes A to D need setting too.
  void SetStateCode(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kState, v);
  }
  std::uint8_t Morale() const { return this->U8(fields::district::kMorale); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kMorale, v);
  }
  // force number; 255 = none
  std::uint8_t Owner() const { return this->U8(fields::district::kOwner); }
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kOwner, v);
  }

  // The 48-bit tactic and feature set (bit n in byte n / 8, at bit n % 8).
  bool TacticSetBit(int n) const { return this->Flag(fields::district::kTactics, n); }
  // The highest bit, n = 47, lies in byte 5 at bit 7.
  void SetTacticSetBit(int n, bool on) const requires Base::kWritable {
    this->Set(fields::district::kTactics, on, n);
  }
  void ClearTacticSet() const requires Base::kWritable {
    this->ClearFlags(fields::district::kTactics);
  }
};

using SaveDistrict = BasicSaveDistrict<std::uint8_t>;
using ConstSaveDistrict = BasicSaveDistrict<const std::uint8_t>;

}  // namespace savewright
