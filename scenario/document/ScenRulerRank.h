#pragma once
// One entry of the ruler-rank table. Named accessors over the entry's bytes, made of the fields in
// ScenarioFields.h.
#include <cstddef>
#include <cstdint>

#include "common/Record.h"
#include "scenario/document/ScenarioFields.h"

namespace scenwright {

template <s9::RecordByte Byte>
class BasicScenRulerRank : public s9::Record<Byte> {
  using Base = s9::Record<Byte>;

 public:
  using Base::Base;

  std::uint16_t TroopLimit() const {
    return static_cast<std::uint16_t>(this->Get(fields::ruler_rank::kTroopLimit));
  }
  void SetTroopLimit(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::ruler_rank::kTroopLimit, v);
  }
  std::uint16_t Reputation() const {
    return static_cast<std::uint16_t>(this->Get(fields::ruler_rank::kReputation));
  }
  void SetReputation(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::ruler_rank::kReputation, v);
  }
};

using ScenRulerRank = BasicScenRulerRank<std::uint8_t>;
using ConstScenRulerRank = BasicScenRulerRank<const std::uint8_t>;

}  // namespace scenwright
