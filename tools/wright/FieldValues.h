#pragma once
// A field's value as wright shows it and takes it: a number; an array of
// numbers; the list of flags set; or a text (a save's BIG5 text in the
// lossless form of LosslessText.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/FieldTable.h"

namespace wright {

using Json = nlohmann::ordered_json;

// Compact JSON text that is always valid: bytes that are not UTF-8 (a path
// named in another code page) become U+FFFD.
std::string JsonText(const Json& value);

nlohmann::ordered_json FieldJson(const s9::Field& field, s9::ConstByteSpan record);
// One line: "90", "3 一般", "1 2 3 ...", flags "0 3 5", a text as it stands.
std::string FieldText(const s9::Field& field, s9::ConstByteSpan record);

// Appends a word, after a blank when `text` is not empty.
void AppendWord(std::string& text, std::string_view word);
// "loyalty[3]"
std::string ElementName(std::string_view field, int element);

// Whether `value` is one the field takes: inside its range and, for a field
// whose values have names, a named value or the width's all-ones "none".
bool Allowed(const s9::Field& field, std::int64_t value);
// "0..100", or "0 莽撞, 1 刚胆, 2 冷静, 3 慎重" (with "or 255 none").
std::string AllowedText(const s9::Field& field);

// Reads one element's value from a word: a decimal or 0x number, or one of
// the field's value names. nullopt when the word is neither.
std::optional<std::int64_t> ParseValueWord(const s9::Field& field, std::string_view word);

// Checks `value` (as JSON, or as a word of `set`) against the field and
// writes it into `record`; the reason when it is refused, and then nothing is
// written. `element` picks one array element or one flag; -1 stands for the
// whole field. A value equal to the stored one writes nothing.
// `room` is the bytes a text may fill with its zero: less than the field's
// width where the next field of the record starts inside it (a new
// officer's surname ends where the given name begins).
std::optional<std::string> SetFromJson(const s9::Field& field, int element, const Json& value,
                                       s9::ByteSpan record, std::size_t room);
std::optional<std::string> SetFromWord(const s9::Field& field, int element, std::string_view word,
                                       s9::ByteSpan record, std::size_t room);

}  // namespace wright
