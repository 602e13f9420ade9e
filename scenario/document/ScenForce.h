/*
 * Gives typed access to one force: gold and food, alliance state, country, ruler, fame, rank,
 * friendship and tactic flags. Single numbers go through Get and Set, friendship through the same
 * calls with a force number as index, and the tactics as four bytes packed in one 32-bit value.
 * TacticBytes and SetTacticBytes use the same byte order, so what one returns the other can store
 * back.
 */
#pragma once
// One force record. Named accessors over the entry's bytes, made of the fields in ScenarioFields.h.
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenForce : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  // Gold and food are the signed numbers of this record: a value with its top bit set comes back
  // negative.
  std::int32_t Gold() const { return static_cast<std::int32_t>(this->Get(fields::force::kGold)); }
  void SetGold(std::int32_t v) const requires Base::kWritable {
    this->Set(fields::force::kGold, v);
  }
  std::int32_t Food() const { return static_cast<std::int32_t>(this->Get(fields::force::kFood)); }
  void SetFood(std::int32_t v) const requires Base::kWritable {
    this->Set(fields::force::kFood, v);
  }
  // This is a state byte, not a list row: in kAllianceStates row 0 is 48 and row 3 is 0.
  std::uint8_t Alliance() const {
    return static_cast<std::uint8_t>(this->Get(fields::force::kAlliance));
  }
  void SetAlliance(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kAlliance, v);
  }
  // Kept at 16 bits because no country is 0xFFFF; cut to a byte it would read as 255.
  std::uint16_t Country() const {
    return static_cast<std::uint16_t>(this->Get(fields::force::kCountry));
  }
  void SetCountry(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kCountry, v);
  }
  std::uint16_t Ruler() const {
    return static_cast<std::uint16_t>(this->Get(fields::force::kRuler));
  }
  void SetRuler(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRuler, v);
  }
  std::uint16_t EventFame() const {
    return static_cast<std::uint16_t>(this->Get(fields::force::kEventFame));
  }
  void SetEventFame(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kEventFame, v);
  }
  std::uint16_t CurrentFame() const {
    return static_cast<std::uint16_t>(this->Get(fields::force::kCurrentFame));
  }
  void SetCurrentFame(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kCurrentFame, v);
  }
  std::uint8_t Rank() const { return static_cast<std::uint8_t>(this->Get(fields::force::kRank)); }
  void SetRank(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kRank, v);
  }
  std::uint8_t Friendship(int force) const {
    return static_cast<std::uint8_t>(this->Get(fields::force::kFriendship, force));
  }
  // Set takes the value before the index, the reverse of this signature. Both are integers, so a
  // swap would compile and write the wrong entry.
  void SetFriendship(int force, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::force::kFriendship, v, force);
  }
  // The four tactic bytes as stored (bit 7 of the last is no tactic).
  std::array<std::uint8_t, 4> TacticBytes() const {
    std::array<std::uint8_t, 4> bytes{};
    const std::uint32_t packed = this->FlagBytes(fields::force::kTactics);
    // Byte 0 comes from the lowest bits: packed 0x80000201 gives 0x01, 0x02, 0x00, 0x80.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(packed >> (8 * i));
    return bytes;
  }
  // Takes all four bytes at once; to change one flag, read TacticBytes(), alter the bit and pass
  // the whole array back.
  void SetTacticBytes(const std::array<std::uint8_t, 4>& bytes) const requires Base::kWritable {
    this->SetFlagBytes(
        fields::force::kTactics,
        static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24));
  }
};

using ScenForce = BasicScenForce<std::uint8_t>;
using ConstScenForce = BasicScenForce<const std::uint8_t>;

}  // namespace scenwright
