/*
 * Turns the words of a script line into a place in a document and a number to put there.
 * FindNamedField looks up kind, record and field in the table and fills a FieldAt; ParseFieldValue
 * then checks a value against the field found. Each function returns a refusal text, or nullopt
 * when its output is filled in.
 */
#include "tools/uidrive/NamedFields.h"

namespace uidrive {

// The third word decides: "officer 326 leadership" is a named place, while three numbers in a row
// are not.
bool IsNamedPlace(const std::vector<std::string>& words, std::size_t first) {
  std::uint64_t ignored = 0;
  return words.size() >= first + 3 && !ParseScriptNumber(words[first + 2], ignored);
}

Refusal FindNamedField(const s9::FieldTable& table, s9::ByteSpan document,
                       const std::vector<std::string>& words, std::size_t first, FieldAt& at) {
  if (words.size() < first + 3) return std::string("usage: KIND RECORD FIELD");
  const s9::RecordKind* kind = table.Find(words[first]);
  if (!kind) return "no record kind " + words[first];
  std::uint64_t n = 0;
  // This also turns away a kind with no records, so kind->count - 1 below is never negative.
  if (!ParseScriptNumber(words[first + 1], n) || n >= static_cast<std::uint64_t>(kind->count))
    return words[first] + " has no record " + words[first + 1];
  const std::optional<s9::FieldRef> ref = kind->FindRef(words[first + 2]);
  if (!ref) return words[first] + " has no field " + words[first + 2];
  if (ref->field->form == s9::FieldForm::Text) return words[first + 2] + " is a text, not a number";
  // The document must reach the end of the kind's last record, not just record n, so a document
  // too short for the table counts as none open.
  if (document.size() < kind->Offset(kind->count - 1) + kind->size)
    return std::string("no document is open");
  at.record = kind->Record(document, static_cast<int>(n));
  at.field = ref->field;
  at.element = ref->element;
  return std::nullopt;
}

Refusal ParseFieldValue(const s9::Field& field, const std::string& word, std::int64_t& value) {
  // Names are tried before numbers, so a value name that looks like a number wins.
  if (const auto named = s9::ValueNamed(field, word)) {
    value = *named;
    return std::nullopt;
  }
  const bool negative = !word.empty() && word[0] == '-';
  std::uint64_t magnitude = 0;
  if (!ParseScriptNumber(negative ? word.substr(1) : word, magnitude))
    return "value " + word + " is neither a number nor a name of " + std::string(field.name);
  // The width in bits sets the range: a flag has one bit and takes only 0 or 1, and a plain field
  // of width 2 has 16.
  const unsigned bits = field.form == s9::FieldForm::Bits ? field.bits
                        : field.form == s9::FieldForm::Flags
                            ? 1u
                            : 8u * static_cast<unsigned>(field.width);
  // A negative number may reach one further than the top bit suggests: with 8 bits, -128 passes as
  // 128 <= 128 and -129 is refused.
  const bool fits =
      negative ? field.isSigned && magnitude <= (1ull << (bits - 1)) : magnitude < (1ull << bits);
  if (!fits) return "value " + word + " does not fit " + std::string(field.name);
  value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return std::nullopt;
}

Refusal ParsePokeNumber(const std::string& word, std::uint32_t& value) {
  std::uint64_t v = 0;
  // Checked before the cast, which would otherwise turn 4294967296 into 0.
  if (!ParseScriptNumber(word, v) || v > 0xFFFFFFFFu)
    return "value " + word + " is not a number of 32 bits";
  value = static_cast<std::uint32_t>(v);
  return std::nullopt;
}

}  // namespace uidrive
