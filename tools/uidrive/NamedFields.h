#pragma once
// Peek, poke and the fixtures name a field as KIND RECORD FIELD
// ("officer 326 leadership", "force 3 friendship[7]"), by the program's
// field table, beside their numeric forms.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "common/FieldTable.h"
#include "tools/uidrive/DrivenProgram.h"

namespace uidrive {

struct FieldAt {
  s9::ByteSpan record;
  const s9::Field* field = nullptr;
  int element = 0;
};

// True when words[first..] start a named place: a kind, a record number and
// a word that is no number.
bool IsNamedPlace(const std::vector<std::string>& words, std::size_t first);

// The field words[first], words[first+1], words[first+2] name in `document`.
Refusal FindNamedField(const s9::FieldTable& table, s9::ByteSpan document,
                       const std::vector<std::string>& words, std::size_t first, FieldAt& at);

// A value for the field: a number, "-N" for a signed field, or one of the
// field's value names; refused when it does not fit the field's bits.
Refusal ParseFieldValue(const s9::Field& field, const std::string& word, std::int64_t& value);

// A poke's value for a numeric place: a number of at most 32 bits.
Refusal ParsePokeNumber(const std::string& word, std::uint32_t& value);

}  // namespace uidrive
