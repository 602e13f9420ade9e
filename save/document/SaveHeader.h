#pragma once
// The 132 bytes at the start of both variants, written back as read; only
// the revision byte means anything to the editor.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveHeader : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 132;

  using Base::Base;

  // 152: the extended variant stores full city records; any other value compact ones
  std::uint8_t Revision() const { return this->U8(fields::header::kRevision); }
  void SetRevision(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::header::kRevision, v);
  }
};

using SaveHeader = BasicSaveHeader<std::uint8_t>;
using ConstSaveHeader = BasicSaveHeader<const std::uint8_t>;

}  // namespace savewright
