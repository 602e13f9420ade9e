#pragma once
// One force record (50 in the document, same layout in both variants).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveForce : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 92;
  static constexpr int kForceCount = 50;
  using Base::Base;

  std::uint32_t Money() const { return this->U32(4); }
  void SetMoney(std::uint32_t v) const requires Base::kWritable { this->SetU32(4, v); }
  std::uint32_t Food() const { return this->U32(8); }
  void SetFood(std::uint32_t v) const requires Base::kWritable { this->SetU32(8, v); }
  // Force, district or city number, as the target type says.
  std::uint16_t AttackTarget() const { return this->U16(12); }
  void SetAttackTarget(std::uint32_t v) const requires Base::kWritable { this->SetU16(12, v); }
  // 0 none, 1 force, 4 district, 5 city.
  std::uint16_t TargetType() const { return this->U16(14); }
  void SetTargetType(std::uint32_t v) const requires Base::kWritable { this->SetU16(14, v); }
  bool PlayerControlled() const { return this->Bit(16, 0); }
  void SetPlayerControlled(bool on) const requires Base::kWritable { this->SetBit(16, 0, on); }
  bool Barbarian() const { return this->Bit(16, 2); }
  // Bits 4-6 of byte 16: 0 none, 1 ally, 3 alliance leader, 4 alliance target.
  std::uint8_t AllianceState() const { return (this->U8(16) >> 4) & 0x07; }
  void SetAllianceState(std::uint32_t v) const requires Base::kWritable {
    this->SetU8(16, (this->U8(16) & ~0x70u) | ((v & 0x07) << 4));
  }
  std::uint16_t RequestTarget() const { return this->U16(20); }
  void SetRequestTarget(std::uint32_t v) const requires Base::kWritable { this->SetU16(20, v); }
  // 5 city, 4 district, anything else none.
  std::uint16_t RequestTargetType() const { return this->U16(22); }
  void SetRequestTargetType(std::uint32_t v) const requires Base::kWritable { this->SetU16(22, v); }
  std::uint16_t Reputation() const { return this->U16(24); }
  void SetReputation(std::uint32_t v) const requires Base::kWritable { this->SetU16(24, v); }
  // Officer number; at or above the officer count the force has no ruler.
  std::uint16_t Ruler() const { return this->U16(26); }
  void SetRuler(std::uint32_t v) const requires Base::kWritable { this->SetU16(26, v); }
  std::uint8_t RulerRank() const { return this->Low4(28); }
  void SetRulerRank(std::uint32_t v) const requires Base::kWritable { this->SetLow4(28, v); }
  std::uint8_t DelegationPolicy() const { return this->High4(28); }
  void SetDelegationPolicy(std::uint32_t v) const requires Base::kWritable {
    this->SetHigh4(28, v);
  }
  // CountryNameTable index; 255 = none.
  std::uint8_t Country() const { return this->U8(29); }
  void SetCountry(std::uint32_t v) const requires Base::kWritable { this->SetU8(29, v); }
  std::uint8_t Colour() const { return this->U8(30); }
  void SetColour(std::uint32_t v) const requires Base::kWritable { this->SetU8(30, v); }
  // Equal to the force's own number for a main corps.
  std::uint8_t ParentForce() const { return this->U8(31); }
  void SetParentForce(std::uint32_t v) const requires Base::kWritable { this->SetU8(31, v); }
  // 255 = none.
  std::uint8_t RequestingForce() const { return this->U8(33); }
  void SetRequestingForce(std::uint32_t v) const requires Base::kWritable { this->SetU8(33, v); }
  // In ten-day periods.
  std::uint8_t RequestTerm() const { return this->U8(34); }
  void SetRequestTerm(std::uint32_t v) const requires Base::kWritable { this->SetU8(34, v); }
  // Attitude toward force record `force` (0-49), 0-100.
  std::uint8_t Attitude(int force) const { return this->U8(36 + Index(force)); }
  void SetAttitude(int force, std::uint32_t v) const requires Base::kWritable {
    this->SetU8(36 + Index(force), v);
  }
  // Tactic flags in TacticNameTable order 0-30; writing clears bytes 90-91.
  std::uint32_t Tactics() const { return this->TacticFlags(86); }
  bool Tactic(int k) const { return (Tactics() >> k) & 1; }
  void SetTactics(std::uint32_t flags) const requires Base::kWritable {
    this->SetTacticFlags(86, flags);
  }

 private:
  static std::size_t Index(int force) {
    s9::CheckRange(kForceCount, static_cast<std::size_t>(force), 1);
    return static_cast<std::size_t>(force);
  }
};

using SaveForce = BasicSaveForce<std::uint8_t>;
using ConstSaveForce = BasicSaveForce<const std::uint8_t>;

}  // namespace savewright
