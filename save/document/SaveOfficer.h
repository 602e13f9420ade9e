/*
 * Reads and writes the fields of one officer record in place and defines the place numbering that
 * ties officers to cities, districts and units. One 16-bit place number says both what kind of
 * place the officer is in and which one, and its top value doubles as the mark of an unused slot.
 * Family and parent are links to other officers by number, with the same value for none.
 * Experience and loyalty are arrays within the record, reached by an index. Setters change this
 * record alone, so links from other records are the caller's to update.
 */
#pragma once
// One officer record (850 in the document; a base file stores 800).
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

// Place numbers of officers: 0-49 city, 50-249 district (value - 50),
// 250-1049 unit (value - 250), 1050 and above no place.
inline constexpr std::uint16_t kFirstDistrictPlace = 50;
// The ranges meet without gaps, so comparing against these limits in rising order finds the kind
// of place, and subtracting the lower limit gives the number: place 60 is district 10, and place
// 253 is unit 3.
inline constexpr std::uint16_t kFirstUnitPlace = 250;
// Leaves 800 unit places, 250 to 1049. kNoOfficer also lies above this limit, so test for an empty
// slot first where the difference between an empty slot and an officer without a place matters.
inline constexpr std::uint16_t kFirstNoPlace = 1050;
// The place number of an empty officer slot; also "none" in the officer
// reference fields (parent, family head).
inline constexpr std::uint16_t kNoOfficer = 0xFFFF;

// As with the other records, the const form offers the getters only; the setters need
// Base::kWritable.
template <RecordByte Byte>
class BasicSaveOfficer : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  // The 850 records of the document take 95,200 bytes; the 800 of a base file take 89,600.
  static constexpr std::size_t kSize = 112;
  // Number of tactic classes, so valid indexes for Experience are 0-8.
  static constexpr int kExperienceCount = 9;
  // Number of loyalty entries in the record, one per force record.
  static constexpr int kForceCount = 50;
  using Base::Base;

  bool Female() const { return this->Flag(fields::officer::kSex); }
  // The officer leads the unit he is in.
  bool IsGeneral() const { return this->Flag(fields::officer::kGeneral); }
  // Touches this officer's flag only. When the lead of a unit passes to someone else, the former
  // general's flag has to be cleared through his own record.
  void SetIsGeneral(bool on) const requires Base::kWritable {
    this->Set(fields::officer::kGeneral, on);
  }
  std::uint8_t Personality() const { return this->U8(fields::officer::kPersonality); }
  void SetPersonality(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPersonality, v);
  }
  std::uint8_t Wound() const { return this->U8(fields::officer::kWound); }
  void SetWound(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kWound, v);
  }
  std::uint8_t Lifespan() const { return this->U8(fields::officer::kLifespan); }
  void SetLifespan(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLifespan, v);
  }
  std::uint8_t Status() const { return this->U8(fields::officer::kStatus); }
  void SetStatus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kStatus, v);
  }
  std::uint8_t Reason() const { return this->U8(fields::officer::kReason); }
  void SetReason(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kReason, v);
  }
  std::uint8_t Ambition() const { return this->U8(fields::officer::kAmbition); }
  void SetAmbition(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kAmbition, v);
  }
  std::uint16_t Portrait() const { return this->U16(fields::officer::kPortrait); }
  void SetPortrait(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPortrait, v);
  }
  // Officer number of the clan head; kNoOfficer: this officer is the head.
  std::uint16_t Family() const { return this->U16(fields::officer::kFamily); }
  // For a clan head write kNoOfficer, not his own number. Relatives hold the head's number, so a
  // change of head means updating their records as well.
  void SetFamily(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kFamily, v);
  }
  // kNoOfficer = none.
  std::uint16_t Parent() const { return this->U16(fields::officer::kParent); }
  void SetParent(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kParent, v);
  }
  // Place number; kNoOfficer marks an empty slot.
  std::uint16_t Place() const { return this->U16(fields::officer::kPlace); }
  // Expects the combined number, with the offset already added: district 10 is written as 60.
  // Writing kNoOfficer makes IsEmptySlot() true but leaves the other fields as they were.
  void SetPlace(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPlace, v);
  }
  // Only the exact value 0xFFFF counts. An officer with place 2000 has no place, yet his slot is
  // still in use.
  bool IsEmptySlot() const { return Place() == kNoOfficer; }
  // Tactic-class experience k: 0 infantry, 1 cavalry, 2 mounted archers,
  // 3 crossbows, 4 navy, 5 siege, 6 wisdom, 7 schemes, 8 stratagems.
  std::uint16_t Experience(int k) const { return this->U16(fields::officer::kExperience, k); }
  // The class index comes first and the value second; both are integers, so the compiler will not
  // catch a swap.
  void SetExperience(int k, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kExperience, v, k);
  }
  // Stored as year - 130, modulo 256.
  std::uint8_t BirthYear() const { return this->U8(fields::officer::kBirthYear); }
  // Takes the stored form, not the year: 184 is written as 54, and 120 wraps round to 246. One
  // byte can tell apart the years 130-385 only if no earlier year is in use.
  void SetBirthYear(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kBirthYear, v);
  }
  std::uint8_t War() const { return this->U8(fields::officer::kWar); }
  void SetWar(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kWar, v);
  }
  std::uint8_t Intelligence() const { return this->U8(fields::officer::kIntelligence); }
  void SetIntelligence(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kIntelligence, v);
  }
  std::uint8_t Politics() const { return this->U8(fields::officer::kPolitics); }
  void SetPolitics(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPolitics, v);
  }
  std::uint8_t Leadership() const { return this->U8(fields::officer::kLeadership); }
  void SetLeadership(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLeadership, v);
  }
  std::uint8_t Compatibility() const { return this->U8(fields::officer::kCompatibility); }
  void SetCompatibility(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kCompatibility, v);
  }
  // Stored as year - 130, modulo 256.
  std::uint8_t ServiceYear() const { return this->U8(fields::officer::kServiceYear); }
  // The conversion from the calendar year is left to the caller here too; year 200 is written as
  // 70.
  void SetServiceYear(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kServiceYear, v);
  }
  // TitleNameTable index; 76 or more = none.
  std::uint8_t Title() const { return this->U8(fields::officer::kTitle); }
  void SetTitle(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kTitle, v);
  }
  // Loyalty toward force record `force` (0-49).
  std::uint8_t Loyalty(int force) const { return this->U8(fields::officer::kLoyalty, force); }
  // An officer carries a separate value for each of the 50 forces, so moving him to another force
  // does not carry his loyalty over; the entry of the new force has to be set as well.
  void SetLoyalty(int force, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLoyalty, v, force);
  }
  // Tactic flags in TacticNameTable order 0-30; writing clears bytes 110-111.
  std::uint32_t Tactics() const { return this->TacticFlags(fields::officer::kTactics); }
  // Shifts the wanted flag down to bit 0, so k must stay within 0-30; a negative k or one of 32
  // and above is undefined behaviour in C++.
  bool Tactic(int k) const { return (Tactics() >> k) & 1; }
  // Writes the full set at once, so flags missing from the argument are lost. The spare bytes
  // cleared with it are the last two of the 112-byte record.
  void SetTactics(std::uint32_t flags) const requires Base::kWritable {
    this->SetTacticFlags(fields::officer::kTactics, fields::officer::kTacticSpare, flags);
  }
};

using SaveOfficer = BasicSaveOfficer<std::uint8_t>;
using ConstSaveOfficer = BasicSaveOfficer<const std::uint8_t>;

}  // namespace savewright
