/*
 * Reads and writes one tactic entry in place: a getter narrows what Get returns to the field's
 * width, and a setter, though const, changes the viewed bytes and exists only in the writable
 * form.
 */
#pragma once
// One entry of the tactic table. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenTactic : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint8_t Category() const {
    return static_cast<std::uint8_t>(this->Get(fields::tactic::kCategory));
  }
  void SetCategory(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::tactic::kCategory, v);
  }
  std::uint16_t Experience() const {
    return static_cast<std::uint16_t>(this->Get(fields::tactic::kExperience));
  }
  // Nothing here looks at which tactic the entry is, so a caller must itself keep to tactics 0-30,
  // the ones this field is for.
  void SetExperience(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::tactic::kExperience, v);
  }
  std::uint8_t Power() const {
    return static_cast<std::uint8_t>(this->Get(fields::tactic::kPower));
  }
  void SetPower(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::tactic::kPower, v);
  }
};

using ScenTactic = BasicScenTactic<std::uint8_t>;
using ConstScenTactic = BasicScenTactic<const std::uint8_t>;

}  // namespace scenwright
