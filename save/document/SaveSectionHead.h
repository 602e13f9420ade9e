#pragma once
// The 8-byte head in front of each section; written back as read.
#include <cstddef>
#include <cstdint>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveSectionHead : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 8;

  using Base::Base;

  // never interpreted
  std::uint32_t Tag() const { return this->U32(fields::head::kTag); }
  void SetTag(std::uint32_t v) const requires Base::kWritable { this->Set(fields::head::kTag, v); }
  // payload bytes of the section in an extended file; unused in a base file
  std::uint32_t Length() const { return this->U32(fields::head::kLength); }
  void SetLength(std::uint32_t v) const requires Base::kWritable {
    this->Set(fields::head::kLength, v);
  }
};

using SaveSectionHead = BasicSaveSectionHead<std::uint8_t>;
using ConstSaveSectionHead = BasicSaveSectionHead<const std::uint8_t>;

}  // namespace savewright
