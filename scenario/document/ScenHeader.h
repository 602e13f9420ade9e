/*
 * Edits the values that hold for the scenario as a whole: default scenario, age limit, start date
 * and alliance term, plus an owner for each city. The first four are single fields; the owners
 * share one field indexed by city number.
 */
#pragma once
// The scenario header: start settings, alliance term, the owner of each city. Named accessors over
// the entry's bytes, made of the fields in ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenHeader : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint8_t DefaultScenario() const {
    return static_cast<std::uint8_t>(this->Get(fields::header::kDefaultScenario));
  }
  void SetDefaultScenario(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kDefaultScenario, v);
  }
  std::uint8_t AgeLimit() const {
    return static_cast<std::uint8_t>(this->Get(fields::header::kAgeLimit));
  }
  void SetAgeLimit(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kAgeLimit, v);
  }
  // Returned as the stored 16-bit number, with no conversion to a calendar date here.
  std::uint16_t StartDate() const {
    return static_cast<std::uint16_t>(this->Get(fields::header::kStartDate));
  }
  void SetStartDate(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kStartDate, v);
  }
  std::uint8_t AllianceTerm() const {
    return static_cast<std::uint8_t>(this->Get(fields::header::kAllianceTerm));
  }
  void SetAllianceTerm(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kAllianceTerm, v);
  }
  std::uint8_t CityOwner(int city) const {
    return static_cast<std::uint8_t>(this->Get(fields::header::kCityOwner, city));
  }
  // Writes the header's entry alone. The owner in the city's own record is set through SetOwner in
  // ScenCity.h, so a change meant for both places takes two calls.
  void SetCityOwner(int city, std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kCityOwner, v, city);
  }
};

using ScenHeader = BasicScenHeader<std::uint8_t>;
using ConstScenHeader = BasicScenHeader<const std::uint8_t>;

}  // namespace scenwright
