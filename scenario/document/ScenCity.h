/*
 * Gives typed access to one city's numbers: people and troops, owner, income and harvest with
 * their limits, durability, map position and more. Each call goes to the record's bytes through a
 * field description, and the class adds no data of its own, so a getter sees what an earlier
 * setter wrote. Two values need care: the owner is read by its low byte only, and the merchant is
 * stored in two places.
 */
#pragma once
// One city record. Named accessors over the entry's bytes, made of the fields in ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

// The accessors need this-> because Base depends on Byte: a plain Get or Set would not be looked
// up in the base class.
template <s9::RecordByte Byte>
class BasicScenCity : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  // Reads the first of the two stored copies; if the twin differs, nothing here shows it.
  std::uint8_t Merchant() const {
    return static_cast<std::uint8_t>(this->Get(fields::city::kMerchant));
  }
  // The twin has no setter of its own. SetMerchant puts the same value in both places, so reading
  // both getters is the way to notice a record where they disagree.
  std::uint8_t MerchantTwin() const {
    return static_cast<std::uint8_t>(this->Get(fields::city::kMerchantTwin));
  }
  std::uint32_t Population() const {
    return static_cast<std::uint32_t>(this->Get(fields::city::kPopulation));
  }
  // Const because it changes the bytes behind the record and not the object itself, so it can be
  // called on a const ScenCity.
  void SetPopulation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kPopulation, v);
  }
  std::uint32_t Conscripts() const {
    return static_cast<std::uint32_t>(this->Get(fields::city::kConscripts));
  }
  void SetConscripts(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kConscripts, v);
  }
  std::uint32_t Troops() const {
    return static_cast<std::uint32_t>(this->Get(fields::city::kTroops));
  }
  void SetTroops(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kTroops, v);
  }
  std::uint8_t Province() const {
    return static_cast<std::uint8_t>(this->Get(fields::city::kProvince));
  }
  void SetProvince(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kProvince, v);
  }
  // the low byte; the high one only ever follows it to none
  std::uint8_t Owner() const {
    // A stored 0x0005 reads as 5, and none, 0xFFFF, reads as 255.
    return static_cast<std::uint8_t>(this->Get(fields::city::kOwner) & 0xFF);
  }
  // Passes v on whole, with no widening here. To store none, give the full 16-bit value: the 255
  // that Owner() returns for it lacks the high byte.
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kOwner, v);
  }
  std::uint16_t Support() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kSupport));
  }
  void SetSupport(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kSupport, v);
  }
  std::uint16_t IncomeLimit() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kIncomeLimit));
  }
  // Limit and current income are independent writes: lowering the limit leaves a higher Income()
  // as it is, so a caller who wants them in step sets both. Harvest and its limit work the same
  // way.
  void SetIncomeLimit(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kIncomeLimit, v);
  }
  std::uint16_t HarvestLimit() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kHarvestLimit));
  }
  void SetHarvestLimit(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kHarvestLimit, v);
  }
  std::uint16_t Income() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kIncome));
  }
  void SetIncome(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kIncome, v);
  }
  std::uint16_t Harvest() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kHarvest));
  }
  void SetHarvest(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kHarvest, v);
  }
  std::uint16_t Durability() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kDurability));
  }
  // No comparison with DurabilityLimit() is made here, so the two can be set in either order.
  void SetDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kDurability, v);
  }
  std::uint16_t DurabilityLimit() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kDurabilityLimit));
  }
  void SetDurabilityLimit(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kDurabilityLimit, v);
  }
  std::uint16_t X() const { return static_cast<std::uint16_t>(this->Get(fields::city::kX)); }
  void SetX(std::uint32_t v) const requires Base::kWritable { this->Set(fields::city::kX, v); }
  std::uint16_t Y() const { return static_cast<std::uint16_t>(this->Get(fields::city::kY)); }
  void SetY(std::uint32_t v) const requires Base::kWritable { this->Set(fields::city::kY, v); }
  std::uint16_t Terrain() const {
    return static_cast<std::uint16_t>(this->Get(fields::city::kTerrain));
  }
  void SetTerrain(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kTerrain, v);
  }
  std::uint8_t Rockfall() const {
    return static_cast<std::uint8_t>(this->Get(fields::city::kRockfall));
  }
  void SetRockfall(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kRockfall, v);
  }
  std::uint8_t Archery() const {
    return static_cast<std::uint8_t>(this->Get(fields::city::kArchery));
  }
  void SetArchery(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kArchery, v);
  }
  // The game keeps the merchant byte twice; both are written together.
  void SetMerchant(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMerchant, v);
    this->Set(fields::city::kMerchantTwin, v);
  }
};

using ScenCity = BasicScenCity<std::uint8_t>;
using ConstScenCity = BasicScenCity<const std::uint8_t>;

}  // namespace scenwright
