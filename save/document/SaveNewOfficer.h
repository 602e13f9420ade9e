#pragma once
// The record of a new officer (numbers 700-799, record = number - 700). The
// editor reads only the name, stored as BIG5 text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "save/document/SaveRecord.h"

namespace savewright {

template <RecordByte Byte>
class BasicSaveNewOfficer : public SaveRecord<Byte> {
  using Base = SaveRecord<Byte>;

 public:
  static constexpr std::size_t kSize = 178;
  using Base::Base;

  // Zero-terminated BIG5 bytes. The game reads each up to its zero; a name
  // without one ends at the record's end here, never beyond it.
  std::string SurnameBig5() const { return this->GetText(fields::new_officer::kSurname); }
  std::string GivenNameBig5() const { return this->GetText(fields::new_officer::kGivenName); }
};

using SaveNewOfficer = BasicSaveNewOfficer<std::uint8_t>;
using ConstSaveNewOfficer = BasicSaveNewOfficer<const std::uint8_t>;

}  // namespace savewright
