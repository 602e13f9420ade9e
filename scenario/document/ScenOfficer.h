/*
 * Gives typed access to one officer: debut and birth, location and status, abilities, title,
 * character, proficiencies, loyalties and tactics. Single values are a Get or Set on one field;
 * proficiency is indexed by category and loyalty by force. Loyalties takes a shorter way and
 * copies the whole run of loyalty bytes, so it depends on how that field is laid out. Tactics
 * travel as four bytes packed in a 32-bit value, in the same order both ways. Each setter writes
 * one field alone, so related values such as status and location need a call each.
 */
#pragma once
// One officer record. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

// Both aliases at the end come from this one body. A new setter needs the requires clause too;
// without it, a call on a read-only record would fail inside the body and not at the call.
template <s9::RecordByte Byte>
class BasicScenOfficer : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  // Debut and birth are given as stored bytes, 0 to 255; nothing here turns them into calendar
  // years.
  std::uint8_t Debut() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kDebut));
  }
  void SetDebut(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kDebut, v);
  }
  std::uint8_t Birth() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kBirth));
  }
  void SetBirth(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kBirth, v);
  }
  std::uint8_t Location() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kLocation));
  }
  void SetLocation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLocation, v);
  }
  // StatusName has ten names and throws from 10 up, so compare with kStatusCount before looking up
  // a byte that may be out of range.
  std::uint8_t Status() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kStatus));
  }
  void SetStatus(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kStatus, v);
  }
  std::uint8_t Leadership() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kLeadership));
  }
  // No limit on the ability is applied in this class; v goes to Set as given.
  void SetLeadership(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLeadership, v);
  }
  std::uint8_t War() const { return static_cast<std::uint8_t>(this->Get(fields::officer::kWar)); }
  void SetWar(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kWar, v);
  }
  std::uint8_t Intelligence() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kIntelligence));
  }
  void SetIntelligence(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kIntelligence, v);
  }
  std::uint8_t Politics() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kPolitics));
  }
  void SetPolitics(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPolitics, v);
  }
  std::uint8_t Title() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kTitle));
  }
  void SetTitle(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kTitle, v);
  }
  std::uint8_t Compatibility() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kCompatibility));
  }
  void SetCompatibility(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kCompatibility, v);
  }
  std::uint8_t Righteousness() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kRighteousness));
  }
  void SetRighteousness(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kRighteousness, v);
  }
  std::uint8_t Ambition() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kAmbition));
  }
  void SetAmbition(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kAmbition, v);
  }
  // Values 0 to 3 are the rows of kPersonalityRows.
  std::uint8_t Personality() const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kPersonality));
  }
  void SetPersonality(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kPersonality, v);
  }
  std::uint16_t Proficiency(int category) const {
    return static_cast<std::uint16_t>(this->Get(fields::officer::kProficiency, category));
  }
  // SetProficiency(1, 500) writes 500 to entry 1; the index comes first here and last in Set.
  void SetProficiency(int category, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kProficiency, v, category);
  }
  std::uint8_t Loyalty(int force) const {
    return static_cast<std::uint8_t>(this->Get(fields::officer::kLoyalty, force));
  }
  void SetLoyalty(int force, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::officer::kLoyalty, v, force);
  }
  // Every force's loyalty at once, as the fills read them: the bytes in a row.
  std::array<std::uint8_t, fields::officer::kLoyalty.count> Loyalties() const {
    // The byte copy below equals calling Loyalty for each force only while the entries are single
    // unsigned bytes side by side. With a stride of 2 it would pick up the bytes in between, so
    // any other layout stops the build.
    static_assert(fields::officer::kLoyalty.width == 1 && fields::officer::kLoyalty.stride == 1 &&
                  !fields::officer::kLoyalty.isSigned);
    std::array<std::uint8_t, fields::officer::kLoyalty.count> all{};
    // Entry i lies at offset + i, so all[i] equals Loyalty(i). The record must hold at least
    // offset + count bytes, as subspan requires.
    const auto bytes = this->Bytes().subspan(fields::officer::kLoyalty.offset, all.size());
    std::copy(bytes.begin(), bytes.end(), all.begin());
    return all;
  }
  // The four tactic bytes as stored (bit 7 of the last is no tactic).
  std::array<std::uint8_t, 4> TacticBytes() const {
    std::array<std::uint8_t, 4> bytes{};
    const std::uint32_t packed = this->FlagBytes(fields::officer::kTactics);
    // Shifts of 0, 8, 16 and 24 bring each byte down in turn: 0x80000004 gives 4, 0, 0 and 0x80,
    // the last with the no-tactic bit set.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(packed >> (8 * i));
    return bytes;
  }
  // The bytes become int before the shift, so 0x80 in the last one lands in the sign bit; the cast
  // to unsigned restores 0x80000000, and TacticBytes splits it into the same four bytes.
  void SetTacticBytes(const std::array<std::uint8_t, 4>& bytes) const requires Base::kWritable {
    this->SetFlagBytes(
        fields::officer::kTactics,
        static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24));
  }
};

using ScenOfficer = BasicScenOfficer<std::uint8_t>;
using ConstScenOfficer = BasicScenOfficer<const std::uint8_t>;

}  // namespace scenwright
