/*
 * Reads and writes the fields of one force record in place. Getters and setters pass a descriptor
 * from fields::force to the base, which does the byte work, so offsets and widths live there and
 * not here. A target is split into a number and a type that mean something only together. Apart
 * from the tactic flags, a setter writes a single field and looks at no other, so a caller that
 * changes one half of such a pair has to bring the other into line.
 */
#pragma once
// One force record (50 in the document, same layout in both variants).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Byte picks the access: uint8_t for a record that can be edited, const uint8_t for one that is
// only read. The setters are const members because they change the bytes the record refers to and
// not the object itself; their requires clause rules them out where Base::kWritable is false.
template <RecordByte Byte>
class BasicSaveForce : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 92;
  // Bounds both the force records and the attitude entries inside one of them. Fifty records of 92
  // bytes take 4,600 bytes.
  static constexpr int kForceCount = 50;
  using Base::Base;

  std::uint32_t Money() const { return this->U32(fields::force::kMoney); }
  void SetMoney(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kMoney, v);
  }
  std::uint32_t Food() const { return this->U32(fields::force::kFood); }
  void SetFood(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kFood, v);
  }
  // Force, district or city number, as the target type says.
  std::uint16_t AttackTarget() const { return this->U16(fields::force::kAttackTarget); }
  // Write the type along with the number: 12 means city 12 while TargetType is 5, but district 12
  // while it is 4.
  void SetAttackTarget(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kAttackTarget, v);
  }
  // 0 none, 1 force, 4 district, 5 city.
  std::uint16_t TargetType() const { return this->U16(fields::force::kTargetType); }
  void SetTargetType(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kTargetType, v);
  }
  bool PlayerControlled() const { return this->Flag(fields::force::kPlayer); }
  void SetPlayerControlled(bool on) const requires Base::kWritable {
    this->Set(fields::force::kPlayer, on);
  }
  bool Barbarian() const { return this->Flag(fields::force::kBarbarian); }
  // Bits 4-6 of byte 16: 0 none, 1 ally, 3 alliance leader, 4 alliance target.
  std::uint8_t AllianceState() const { return this->U8(fields::force::kAlliance); }
  // Three bits have room for 0-7 only. State 3 appears as 0x30 in the raw byte when the byte's
  // other bits are clear.
  void SetAllianceState(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kAlliance, v);
  }
  std::uint16_t RequestTarget() const { return this->U16(fields::force::kRequestTarget); }
  void SetRequestTarget(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRequestTarget, v);
  }
  // 5 city, 4 district, anything else none.
  std::uint16_t RequestTargetType() const { return this->U16(fields::force::kRequestTargetType); }
  // The codes are not quite those of TargetType: 1 stands for a force there but counts as none
  // here.
  void SetRequestTargetType(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRequestTargetType, v);
  }
  std::uint16_t Reputation() const { return this->U16(fields::force::kReputation); }
  void SetReputation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kReputation, v);
  }
  // Officer number; at or above the officer count the force has no ruler.
  std::uint16_t Ruler() const { return this->U16(fields::force::kRuler); }
  void SetRuler(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRuler, v);
  }
  std::uint8_t RulerRank() const { return this->U8(fields::force::kRulerRank); }
  void SetRulerRank(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRulerRank, v);
  }
  std::uint8_t DelegationPolicy() const { return this->U8(fields::force::kDelegation); }
  void SetDelegationPolicy(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kDelegation, v);
  }
  // CountryNameTable index; 255 = none.
  std::uint8_t Country() const { return this->U8(fields::force::kCountry); }
  void SetCountry(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kCountry, v);
  }
  std::uint8_t Colour() const { return this->U8(fields::force::kColour); }
  void SetColour(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kColour, v);
  }
  // Equal to the force's own number for a main corps.
  std::uint8_t ParentForce() const { return this->U8(fields::force::kParentForce); }
  // To make the force a main corps, pass the number of this very record. The class does not offer
  // that number, so the caller has to keep the index it used to reach the record.
  void SetParentForce(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kParentForce, v);
  }
  // 255 = none.
  std::uint8_t RequestingForce() const { return this->U8(fields::force::kRequestingForce); }
  void SetRequestingForce(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRequestingForce, v);
  }
  // In ten-day periods.
  std::uint8_t RequestTerm() const { return this->U8(fields::force::kRequestTerm); }
  // Takes periods, not days: a term of 60 days is written as 6.
  void SetRequestTerm(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRequestTerm, v);
  }
  // Attitude toward force record `force` (0-49), 0-100.
  std::uint8_t Attitude(int force) const { return this->U8(fields::force::kAttitude, force); }
  // The index comes first here but last in the base's Set, so keep the swap when editing this
  // call.
  void SetAttitude(int force, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kAttitude, v, force);
  }
  // Tactic flags in TacticNameTable order 0-30; writing clears bytes 90-91.
  std::uint32_t Tactics() const { return this->TacticFlags(fields::force::kTactics); }
  // Valid for k from 0 to 30. With flags 0x5, tactics 0 and 2 are present and tactic 1 is not; k =
  // 31 gives false because Tactics() masks that bit out.
  bool Tactic(int k) const { return (Tactics() >> k) & 1; }
  // Replaces the whole set, so to change one tactic read Tactics(), alter its bit and write the
  // result back. Bit 31 of the argument is ignored and the stored one survives: stored 0x80000003
  // with flags 0x4 becomes 0x80000004.
  void SetTactics(std::uint32_t flags) const requires Base::kWritable {
    this->SetTacticFlags(fields::force::kTactics, fields::force::kTacticSpare, flags);
  }
};

using SaveForce = BasicSaveForce<std::uint8_t>;
using ConstSaveForce = BasicSaveForce<const std::uint8_t>;

}  // namespace savewright
