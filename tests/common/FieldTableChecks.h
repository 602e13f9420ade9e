#pragma once
// Checks every field table must pass, whichever program it describes: names a
// script can type, fields inside their records, no byte claimed twice, value
// names that name one value each, records that do not overlap.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/FieldTable.h"

namespace s9::testing {

inline bool IsIdentifier(std::string_view name) {
  if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
      return false;
  return true;
}

// Bits of the record a field covers, as (byte, bit) numbers byte * 8 + bit.
inline std::vector<std::size_t> CoveredBits(const Field& f) {
  std::vector<std::size_t> bits;
  switch (f.form) {
    case FieldForm::Number:
    case FieldForm::Text:
      for (int e = 0; e < f.count; ++e)
        for (std::size_t b = 0; b < 8 * f.width; ++b)
          bits.push_back(8 * (f.offset + f.stride * e) + b);
      break;
    case FieldForm::Bits:
      for (int e = 0; e < f.count; ++e)
        for (int b = 0; b < f.bits; ++b)
          bits.push_back(8 * (f.offset + f.stride * e) + f.shift + b);
      break;
    case FieldForm::Flags:
      for (int k = 0; k < f.count; ++k) bits.push_back(8 * f.offset + k);
      break;
  }
  return bits;
}

// A whole byte read as one number may also be read bit by bit (a flags byte);
// texts run to their zero, so they may reach into the fields after them.
inline bool MayShare(const Field& a, const Field& b) {
  if (a.form == FieldForm::Text || b.form == FieldForm::Text) return true;
  auto wholeAndPart = [](const Field& whole, const Field& part) {
    return whole.form == FieldForm::Number && part.form == FieldForm::Bits &&
           whole.offset == part.offset;
  };
  return wholeAndPart(a, b) || wholeAndPart(b, a);
}

inline void CheckFieldTable(const FieldTable& table, std::size_t documentSize) {
  std::set<std::string_view> kindNames;
  for (const RecordKind& kind : table.kinds) {
    SCOPED_TRACE(std::string(kind.name));
    EXPECT_TRUE(IsIdentifier(kind.name));
    EXPECT_TRUE(kindNames.insert(kind.name).second) << "kind named twice";
    EXPECT_FALSE(kind.fields.empty());
    for (int n = 0; n + 1 < kind.count; ++n)
      EXPECT_LE(kind.Offset(n) + kind.size, kind.Offset(n + 1)) << "records " << n << " overlap";
    EXPECT_LE(kind.Offset(kind.count - 1) + kind.size, documentSize);

    std::set<std::string_view> fieldNames;
    std::map<std::size_t, const Field*> owner;
    for (const Field* f : kind.fields) {
      SCOPED_TRACE(std::string(f->name));
      EXPECT_TRUE(IsIdentifier(f->name));
      EXPECT_TRUE(fieldNames.insert(f->name).second) << "field named twice";
      EXPECT_LE(f->offset + f->Span(), kind.size) << "field ends past its record";
      EXPECT_GE(f->count, 1);
      if (f->form == FieldForm::Number || f->form == FieldForm::Bits) {
        EXPECT_GE(f->width, 1u);
        EXPECT_LE(f->width, 4u);
        EXPECT_LE(f->min, f->max);
        const std::size_t bits = f->form == FieldForm::Bits ? f->bits : 8 * f->width - f->isSigned;
        EXPECT_LE(f->max, static_cast<std::int64_t>((1ull << bits) - 1)) << "range past the width";
        if (f->form == FieldForm::Bits) {
          EXPECT_LE(f->shift + f->bits, 8 * f->width);
        }
      }
      if (f->IsArray()) {
        EXPECT_GE(f->stride, f->width) << "elements overlap";
      }
      for (std::size_t bit : CoveredBits(*f)) {
        auto [it, fresh] = owner.emplace(bit, f);
        if (!fresh) {
          EXPECT_TRUE(MayShare(*it->second, *f))
              << "byte " << bit / 8 << " bit " << bit % 8 << " also in " << it->second->name;
        }
      }
      if (f->values) {
        std::set<std::string_view> names;
        std::set<std::int64_t> values;
        for (const ValueName& v : f->values()) {
          EXPECT_FALSE(v.name.empty());
          EXPECT_TRUE(values.insert(v.value).second) << "value " << v.value << " named twice";
          EXPECT_TRUE(names.insert(v.name).second) << "name " << v.name << " names two values";
        }
      }
    }
  }
}

}  // namespace s9::testing
