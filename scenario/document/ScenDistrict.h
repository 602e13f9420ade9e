/*
 * Reads and changes one district's garrison, building, owner, city, durability and map values
 * directly in its record. Building and owner are two-byte numbers of which the getters give the
 * low byte, while their setters take the number whole. No setter adjusts a second field: a new
 * building leaves the durability as it was, and a new owner leaves the garrison.
 */
#pragma once
// One district record. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenDistrict : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint32_t Garrison() const {
    return static_cast<std::uint32_t>(this->Get(fields::district::kGarrison));
  }
  void SetGarrison(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kGarrison, v);
  }
  // the low byte; the high one only ever follows it to none
  std::uint8_t Building() const {
    // Kinds 1 to 16 match the rows of kBuildingRows, but none reads as 255, far beyond its 18
    // rows, and has to be mapped to row 0 or 17 before a lookup.
    return static_cast<std::uint8_t>(this->Get(fields::district::kBuilding) & 0xFF);
  }
  // None is given as 0xFFFF; the choice list's row 17 is not translated here.
  void SetBuilding(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kBuilding, v);
  }
  // the low byte; the high one only ever follows it to none
  std::uint8_t Owner() const {
    return static_cast<std::uint8_t>(this->Get(fields::district::kOwner) & 0xFF);
  }
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kOwner, v);
  }
  std::uint8_t City() const {
    return static_cast<std::uint8_t>(this->Get(fields::district::kCity));
  }
  // Changes only the district's own city number; no city record is touched.
  void SetCity(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kCity, v);
  }
  std::uint16_t Durability() const {
    return static_cast<std::uint16_t>(this->Get(fields::district::kDurability));
  }
  void SetDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kDurability, v);
  }
  std::uint16_t X() const { return static_cast<std::uint16_t>(this->Get(fields::district::kX)); }
  void SetX(std::uint32_t v) const requires Base::kWritable { this->Set(fields::district::kX, v); }
  std::uint16_t Y() const { return static_cast<std::uint16_t>(this->Get(fields::district::kY)); }
  void SetY(std::uint32_t v) const requires Base::kWritable { this->Set(fields::district::kY, v); }
  std::uint8_t Rockfall() const {
    return static_cast<std::uint8_t>(this->Get(fields::district::kRockfall));
  }
  void SetRockfall(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kRockfall, v);
  }
  std::uint8_t Archery() const {
    return static_cast<std::uint8_t>(this->Get(fields::district::kArchery));
  }
  void SetArchery(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::district::kArchery, v);
  }
};

using ScenDistrict = BasicScenDistrict<std::uint8_t>;
using ConstScenDistrict = BasicScenDistrict<const std::uint8_t>;

}  // namespace scenwright
