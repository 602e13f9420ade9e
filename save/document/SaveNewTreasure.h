#pragma once
// The texts of a new treasure (numbers 100-119, record = number - 100), BIG5.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveNewTreasure : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 118;
  using Base::Base;

  // Zero-terminated BIG5 bytes, up to the zero or the field's end.
  std::string NameBig5() const { return this->GetText(fields::new_treasure::kName); }
  // Writes the bytes and a zero at the field's start; the rest of the field stays.
  void SetNameBig5(std::string_view big5) const requires Base::kWritable {
    this->SetText(fields::new_treasure::kName, big5);
  }
  // Lines are separated by CR LF.
  std::string DescriptionBig5() const { return this->GetText(fields::new_treasure::kDescription); }
  void SetDescriptionBig5(std::string_view big5) const requires Base::kWritable {
    this->SetText(fields::new_treasure::kDescription, big5);
  }
};

using SaveNewTreasure = BasicSaveNewTreasure<std::uint8_t>;
using ConstSaveNewTreasure = BasicSaveNewTreasure<const std::uint8_t>;

}  // namespace savewright
