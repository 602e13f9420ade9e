#pragma once
// One officer record (850 in the document; a base file stores 800).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Place numbers of officers: 0-49 city, 50-249 district (value - 50),
// 250-1049 unit (value - 250), 1050 and above no place.
inline constexpr std::uint16_t kFirstDistrictPlace = 50;
inline constexpr std::uint16_t kFirstUnitPlace = 250;
inline constexpr std::uint16_t kFirstNoPlace = 1050;
// The place number of an empty officer slot; also "none" in the officer
// reference fields (parent, family head).
inline constexpr std::uint16_t kNoOfficer = 0xFFFF;

template <RecordByte Byte>
class BasicSaveOfficer : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 112;
  static constexpr int kExperienceCount = 9;
  static constexpr int kForceCount = 50;
  using Base::Base;

  bool Female() const { return this->Bit(0, 0); }
  // The officer leads the unit he is in.
  bool IsGeneral() const { return this->Bit(0, 2); }
  void SetIsGeneral(bool on) const requires Base::kWritable { this->SetBit(0, 2, on); }
  std::uint8_t Personality() const { return this->Low4(4); }
  void SetPersonality(std::uint32_t v) const requires Base::kWritable { this->SetLow4(4, v); }
  std::uint8_t Wound() const { return this->High4(4); }
  void SetWound(std::uint32_t v) const requires Base::kWritable { this->SetHigh4(4, v); }
  std::uint8_t Lifespan() const { return this->U8(5); }
  void SetLifespan(std::uint32_t v) const requires Base::kWritable { this->SetU8(5, v); }
  std::uint8_t Status() const { return this->High4(6); }
  void SetStatus(std::uint32_t v) const requires Base::kWritable { this->SetHigh4(6, v); }
  std::uint8_t Reason() const { return this->High4(7); }
  void SetReason(std::uint32_t v) const requires Base::kWritable { this->SetHigh4(7, v); }
  std::uint8_t Ambition() const { return this->Low4(7); }
  void SetAmbition(std::uint32_t v) const requires Base::kWritable { this->SetLow4(7, v); }
  std::uint16_t Portrait() const { return this->U16(18); }
  void SetPortrait(std::uint32_t v) const requires Base::kWritable { this->SetU16(18, v); }
  // Officer number of the clan head; kNoOfficer: this officer is the head.
  std::uint16_t Family() const { return this->U16(20); }
  void SetFamily(std::uint32_t v) const requires Base::kWritable { this->SetU16(20, v); }
  // kNoOfficer = none.
  std::uint16_t Parent() const { return this->U16(22); }
  void SetParent(std::uint32_t v) const requires Base::kWritable { this->SetU16(22, v); }
  // Place number; kNoOfficer marks an empty slot.
  std::uint16_t Place() const { return this->U16(24); }
  void SetPlace(std::uint32_t v) const requires Base::kWritable { this->SetU16(24, v); }
  bool IsEmptySlot() const { return Place() == kNoOfficer; }
  // Tactic-class experience k: 0 infantry, 1 cavalry, 2 mounted archers,
  // 3 crossbows, 4 navy, 5 siege, 6 wisdom, 7 schemes, 8 stratagems.
  std::uint16_t Experience(int k) const { return this->U16(26 + 2 * Index(k, kExperienceCount)); }
  void SetExperience(int k, std::uint32_t v) const requires Base::kWritable {
    this->SetU16(26 + 2 * Index(k, kExperienceCount), v);
  }
  // Stored as year - 130, modulo 256.
  std::uint8_t BirthYear() const { return this->U8(45); }
  void SetBirthYear(std::uint32_t v) const requires Base::kWritable { this->SetU8(45, v); }
  std::uint8_t War() const { return this->U8(46); }
  void SetWar(std::uint32_t v) const requires Base::kWritable { this->SetU8(46, v); }
  std::uint8_t Intelligence() const { return this->U8(47); }
  void SetIntelligence(std::uint32_t v) const requires Base::kWritable { this->SetU8(47, v); }
  std::uint8_t Politics() const { return this->U8(48); }
  void SetPolitics(std::uint32_t v) const requires Base::kWritable { this->SetU8(48, v); }
  std::uint8_t Leadership() const { return this->U8(49); }
  void SetLeadership(std::uint32_t v) const requires Base::kWritable { this->SetU8(49, v); }
  std::uint8_t Compatibility() const { return this->U8(50); }
  void SetCompatibility(std::uint32_t v) const requires Base::kWritable { this->SetU8(50, v); }
  // Stored as year - 130, modulo 256.
  std::uint8_t ServiceYear() const { return this->U8(51); }
  void SetServiceYear(std::uint32_t v) const requires Base::kWritable { this->SetU8(51, v); }
  // TitleNameTable index; 76 or more = none.
  std::uint8_t Title() const { return this->U8(52); }
  void SetTitle(std::uint32_t v) const requires Base::kWritable { this->SetU8(52, v); }
  // Loyalty toward force record `force` (0-49).
  std::uint8_t Loyalty(int force) const { return this->U8(56 + Index(force, kForceCount)); }
  void SetLoyalty(int force, std::uint32_t v) const requires Base::kWritable {
    this->SetU8(56 + Index(force, kForceCount), v);
  }
  // Tactic flags in TacticNameTable order 0-30; writing clears bytes 110-111.
  std::uint32_t Tactics() const { return this->TacticFlags(106); }
  bool Tactic(int k) const { return (Tactics() >> k) & 1; }
  void SetTactics(std::uint32_t flags) const requires Base::kWritable {
    this->SetTacticFlags(106, flags);
  }

 private:
  static std::size_t Index(int i, int count) {
    s9::CheckRange(static_cast<std::size_t>(count), static_cast<std::size_t>(i), 1);
    return static_cast<std::size_t>(i);
  }
};

using SaveOfficer = BasicSaveOfficer<std::uint8_t>;
using ConstSaveOfficer = BasicSaveOfficer<const std::uint8_t>;

}  // namespace savewright
