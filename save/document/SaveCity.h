/*
 * Gives typed access to the bytes of one city record. A getter reads a single field at its
 * fields::city position through the SaveRecord base, and the matching setter names that field
 * alone, so related fields stay in step only if the caller sets them together. Values are handed
 * on to the base without a range check in this class.
 */
#pragma once
// One city record as the document holds it (full form). Files may store it
// compact, without bytes 46-49; see the codec.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Setters take part only where Base::kWritable holds. They are const members, so they can be
// called on a const object too.
template <RecordByte Byte>
class BasicSaveCity : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  // Equals the Cities record size in kSaveAreaShapes, which is the step between records in the
  // document: city 3 starts 3 * 66 = 198 bytes into the area.
  static constexpr std::size_t kSize = 66;
  // The codec keeps the first 46 bytes and the last 16, which makes 62.
  static constexpr std::size_t kCompactSize = 62;
  using Base::Base;

  std::uint8_t Merchant() const { return this->U8(fields::city::kMerchant); }
  void SetMerchant(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMerchant, v);
  }
  std::uint32_t Population() const { return this->U32(fields::city::kPopulation); }
  void SetPopulation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kPopulation, v);
  }
  std::uint32_t Conscripts() const { return this->U32(fields::city::kConscripts); }
  void SetConscripts(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kConscripts, v);
  }
  // state detail bytes, set with the state in the extended variant
  std::uint8_t StateDetailA() const { return this->U8(fields::city::kStateDetailA); }
  // Each of the four detail bytes has its own setter; SetStateCode touches none of them.
  void SetStateDetailA(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kStateDetailA, v);
  }
  std::uint8_t StateDetailB() const { return this->U8(fields::city::kStateDetailB); }
  void SetStateDetailB(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kStateDetailB, v);
  }
  // bit 6 set: not in its normal state
  std::uint8_t StateDetailC() const { return this->U8(fields::city::kStateDetailC); }
  // Takes the whole byte. To set bit 6 alone, pass StateDetailC() | 64, which turns 3 into 67.
  void SetStateDetailC(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kStateDetailC, v);
  }
  std::uint8_t StateDetailD() const { return this->U8(fields::city::kStateDetailD); }
  void SetStateDetailD(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kStateDetailD, v);
  }
  std::uint32_t Troops() const { return this->U32(fields::city::kTroops); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kTroops, v);
  }
  std::uint32_t Wounded() const { return this->U32(fields::city::kWounded); }
  void SetWounded(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kWounded, v);
  }
  std::uint16_t PublicSupport() const { return this->U16(fields::city::kSupport); }
  void SetPublicSupport(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kSupport, v);
  }
  std::uint16_t Durability() const { return this->U16(fields::city::kDurability); }
  void SetDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kDurability, v);
  }
  std::uint16_t MaxDurability() const { return this->U16(fields::city::kMaxDurability); }
  // Neither this setter nor SetDurability compares the two values, so lowering the maximum does
  // not lower the current durability.
  void SetMaxDurability(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMaxDurability, v);
  }
  std::uint16_t Income() const { return this->U16(fields::city::kIncome); }
  void SetIncome(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kIncome, v);
  }
  std::uint16_t Harvest() const { return this->U16(fields::city::kHarvest); }
  void SetHarvest(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kHarvest, v);
  }
  // full records only
  std::uint16_t MaxIncome() const { return this->U16(fields::city::kMaxIncome); }
  // Compact records leave out bytes 46-49, so a value kept in full records only does not survive
  // such a save. On loading compact records, an extended file puts the fill value there, and a
  // base file leaves what the document held.
  void SetMaxIncome(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMaxIncome, v);
  }
  // full records only
  std::uint16_t MaxHarvest() const { return this->U16(fields::city::kMaxHarvest); }
  void SetMaxHarvest(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMaxHarvest, v);
  }
  std::uint8_t StateCode() const { return this->U8(fields::city::kState); }
  void SetStateCode(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kState, v);
  }
  std::uint8_t Morale() const { return this->U8(fields::city::kMorale); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kMorale, v);
  }
  // force number; 255 = none
  std::uint8_t Owner() const { return this->U8(fields::city::kOwner); }
  // Forces has records 0-49, so code that looks up the owner with SaveDocument::Record must test
  // for 255 first.
  void SetOwner(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::city::kOwner, v);
  }

  // The 48-bit tactic and feature set (bit n in byte n / 8, at bit n % 8).
  bool TacticSetBit(int n) const { return this->Flag(fields::city::kTactics, n); }
  // n runs from 0 to 47; for example, n = 13 is bit 5 of byte 1.
  void SetTacticSetBit(int n, bool on) const requires Base::kWritable {
    this->Set(fields::city::kTactics, on, n);
  }
  // Clears the set in one call, where SetTacticSetBit would need one per bit.
  void ClearTacticSet() const requires Base::kWritable { this->ClearFlags(fields::city::kTactics); }
};

using SaveCity = BasicSaveCity<std::uint8_t>;
using ConstSaveCity = BasicSaveCity<const std::uint8_t>;

}  // namespace savewright
