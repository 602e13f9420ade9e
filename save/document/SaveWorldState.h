#pragma once
// The world-state record; the editor uses one byte of it.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveWorldState : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 82;

  using Base::Base;

  // in ten-day periods
  std::uint8_t AllianceTerm() const { return this->U8(fields::world::kAllianceTerm); }
  void SetAllianceTerm(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::world::kAllianceTerm, v);
  }
};

using SaveWorldState = BasicSaveWorldState<std::uint8_t>;
using ConstSaveWorldState = BasicSaveWorldState<const std::uint8_t>;

}  // namespace savewright
