#pragma once
// One city record as the document holds it (full form). Files may store it
// compact, without bytes 46-49; see the codec.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveCity : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 66;
  static constexpr std::size_t kCompactSize = 62;
  using Base::Base;

  std::uint8_t Merchant() const { return this->U8(4); }
  void SetMerchant(std::uint32_t v) const requires Base::kWritable { this->SetU8(4, v); }
  std::uint32_t Population() const { return this->U32(8); }
  void SetPopulation(std::uint32_t v) const requires Base::kWritable { this->SetU32(8, v); }
  std::uint32_t Conscripts() const { return this->U32(12); }
  void SetConscripts(std::uint32_t v) const requires Base::kWritable { this->SetU32(12, v); }
  // state detail bytes, set with the state in the extended variant
  std::uint8_t StateDetailA() const { return this->U8(16); }
  void SetStateDetailA(std::uint32_t v) const requires Base::kWritable { this->SetU8(16, v); }
  std::uint8_t StateDetailB() const { return this->U8(17); }
  void SetStateDetailB(std::uint32_t v) const requires Base::kWritable { this->SetU8(17, v); }
  // bit 6 set: not in its normal state
  std::uint8_t StateDetailC() const { return this->U8(18); }
  void SetStateDetailC(std::uint32_t v) const requires Base::kWritable { this->SetU8(18, v); }
  std::uint8_t StateDetailD() const { return this->U8(19); }
  void SetStateDetailD(std::uint32_t v) const requires Base::kWritable { this->SetU8(19, v); }
  std::uint32_t Troops() const { return this->U32(20); }
  void SetTroops(std::uint32_t v) const requires Base::kWritable { this->SetU32(20, v); }
  std::uint32_t Wounded() const { return this->U32(24); }
  void SetWounded(std::uint32_t v) const requires Base::kWritable { this->SetU32(24, v); }
  std::uint16_t PublicSupport() const { return this->U16(36); }
  void SetPublicSupport(std::uint32_t v) const requires Base::kWritable { this->SetU16(36, v); }
  std::uint16_t Durability() const { return this->U16(38); }
  void SetDurability(std::uint32_t v) const requires Base::kWritable { this->SetU16(38, v); }
  std::uint16_t MaxDurability() const { return this->U16(40); }
  void SetMaxDurability(std::uint32_t v) const requires Base::kWritable { this->SetU16(40, v); }
  std::uint16_t Income() const { return this->U16(42); }
  void SetIncome(std::uint32_t v) const requires Base::kWritable { this->SetU16(42, v); }
  std::uint16_t Harvest() const { return this->U16(44); }
  void SetHarvest(std::uint32_t v) const requires Base::kWritable { this->SetU16(44, v); }
  // full records only
  std::uint16_t MaxIncome() const { return this->U16(46); }
  void SetMaxIncome(std::uint32_t v) const requires Base::kWritable { this->SetU16(46, v); }
  // full records only
  std::uint16_t MaxHarvest() const { return this->U16(48); }
  void SetMaxHarvest(std::uint32_t v) const requires Base::kWritable { this->SetU16(48, v); }
  std::uint8_t StateCode() const { return this->U8(54); }
  void SetStateCode(std::uint32_t v) const requires Base::kWritable { this->SetU8(54, v); }
  std::uint8_t Morale() const { return this->U8(56); }
  void SetMorale(std::uint32_t v) const requires Base::kWritable { this->SetU8(56, v); }
  // force number; 255 = none
  std::uint8_t Owner() const { return this->U8(59); }
  void SetOwner(std::uint32_t v) const requires Base::kWritable { this->SetU8(59, v); }

  // The 48-bit tactic and feature set (bit n in byte n / 8, at bit n % 8).
  bool TacticSetBit(int n) const { return this->SetMember(60, n); }
  void SetTacticSetBit(int n, bool on) const requires Base::kWritable {
    this->SetSetMember(60, n, on);
  }
  void ClearTacticSet() const requires Base::kWritable {
    for (std::size_t i = 0; i < kTacticSetBytes; ++i) this->SetU8(60 + i, 0);
  }
};

using SaveCity = BasicSaveCity<std::uint8_t>;
using ConstSaveCity = BasicSaveCity<const std::uint8_t>;

}  // namespace savewright
