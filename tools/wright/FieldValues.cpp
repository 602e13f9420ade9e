/*
 * Turns the fields of a record into JSON or text, and takes new values back from JSON or from a
 * typed word. The two setters share their lower steps: ParseValueWord reads a word, Allowed judges
 * a number, and SetNumber or SetText compares with the stored value and writes. A list typed as a
 * word is turned into a JSON array and handed to SetFromJson, so lists are checked in one place. A
 * setter writes into the caller's record only after its whole value has passed, and a refusal
 * comes back as the text of its reason.
 */
#include "tools/wright/FieldValues.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "tools/wright/LosslessText.h"

namespace wright {
namespace {

using s9::Field;
using s9::FieldForm;

// The value a whole-byte reference field holds for "none" (title 255, parent
// 0xFFFF); a field of a few bits has no such value.
std::int64_t AllOnes(const Field& f) {
  // Returns -1 where there is no such value. Otherwise width 1 gives 255 and width 2 gives 65535.
  // Widths of 8 and up are handled apart because the shift would overflow.
  if (f.form != FieldForm::Number || f.isSigned) return -1;
  return f.width >= 8 ? INT64_MAX : (std::int64_t{1} << (8 * f.width)) - 1;
}

std::string Name(const Field& f, std::int64_t v) {
  // The table of names is optional, and it has to be tested before it is called.
  if (!f.values) return {};
  auto name = s9::NameOfValue(f, v);
  return name ? std::string(*name) : std::string();
}

std::string NumberText(const Field& f, std::int64_t v) {
  std::string text = std::to_string(v);
  if (std::string name = Name(f, v); !name.empty()) text += " " + name;
  return text;
}

}  // namespace

void AppendWord(std::string& text, std::string_view word) {
  if (!text.empty()) text += ' ';
  text += word;
}

std::string ElementName(std::string_view field, int element) {
  std::string name(field);
  name += '[';
  name += std::to_string(element);
  name += ']';
  return name;
}

std::string JsonText(const Json& value) {
  // The replace handler matters: by default dump throws on bytes that are not UTF-8. The false
  // leaves other scripts as they are instead of escaping them.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shapes match what SetFromJson takes for a whole field: a string, a list of the flag numbers
// set, a single number, or a list with every element.
Json FieldJson(const Field& f, s9::ConstByteSpan record) {
  switch (f.form) {
    case FieldForm::Text:
      return Big5ToText(s9::ReadText(f, record));
    case FieldForm::Flags: {
      Json set = Json::array();
      for (int k = 0; k < f.count; ++k)
        if (s9::ReadField(f, record, k)) set.push_back(k);
      return set;
    }
    default:
      if (!f.IsArray()) return s9::ReadField(f, record);
      Json values = Json::array();
      for (int k = 0; k < f.count; ++k) values.push_back(s9::ReadField(f, record, k));
      return values;
  }
}

std::string FieldText(const Field& f, s9::ConstByteSpan record) {
  switch (f.form) {
    case FieldForm::Text:
      return Big5ToText(s9::ReadText(f, record));
    case FieldForm::Flags: {
      std::string text;
      for (int k = 0; k < f.count; ++k)
        if (s9::ReadField(f, record, k)) AppendWord(text, std::to_string(k));
      return text;
    }
    default:
      if (!f.IsArray()) return NumberText(f, s9::ReadField(f, record));
      std::string text;
      for (int k = 0; k < f.count; ++k)
        AppendWord(text, std::to_string(s9::ReadField(f, record, k)));
      return text;
  }
}

bool Allowed(const Field& f, std::int64_t v) {
  // Flags ignore the field's min and max; each one is a single 0 or 1.
  if (f.form == FieldForm::Flags) return v == 0 || v == 1;
  // The range comes first and binds the all-ones value too: 255 passes only in a field whose max
  // reaches it. The last test below, v >= 0, keeps the -1 that AllOnes returns for "no such value"
  // from matching a real -1 in a signed field.
  if (v < f.min || v > f.max) return false;
  // Named values, and the all-ones value the game stores for "none"
  // (title 255, facility 255, parent 0xFFFF).
  return !f.values || s9::NameOfValue(f, v) || (v == AllOnes(f) && v >= 0);
}

// Has to follow the same rules as Allowed, or a refusal would offer values that are refused again.
std::string AllowedText(const Field& f) {
  if (f.form == FieldForm::Flags) return "0 or 1";
  if (!f.values) return std::to_string(f.min) + ".." + std::to_string(f.max);
  std::vector<std::int64_t> values;
  std::string named;
  for (const s9::ValueName& v : f.values())
    if (v.value >= f.min && v.value <= f.max) {
      values.push_back(v.value);
      named += (named.empty() ? "" : ", ") + std::to_string(v.value) + " " + std::string(v.name);
    }
  // The all-ones value is added only when the table has no name for it, since a named one was
  // already collected above.
  const bool none = AllOnes(f) >= 0 && AllOnes(f) <= f.max && !s9::NameOfValue(f, AllOnes(f));
  if (none) values.push_back(AllOnes(f));
  // A short list shows its names; a long one only its numbers, as runs.
  if (values.size() <= 12)
    return none ? named + (named.empty() ? "" : " or ") + std::to_string(AllOnes(f)) : named;
  // The runs below need ascending order, and the all-ones value was appended last. The values 0 to
  // 14 and 255 come out as 0..14, 255.
  std::sort(values.begin(), values.end());
  std::string runs;
  for (std::size_t i = 0; i < values.size();) {
    std::size_t j = i;
    while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
    runs += (runs.empty() ? "" : ", ") + std::to_string(values[i]);
    if (j > i) runs += ".." + std::to_string(values[j]);
    i = j + 1;
  }
  return runs + " (see dump for the names)";
}

// Only reads the word; whether the field takes the value is left to Allowed. A sign may stand
// before the prefix, so -0x10 gives -16. Digits are tried before names, so a word that is wholly a
// number is never looked up as a name.
std::optional<std::int64_t> ParseValueWord(const Field& f, std::string_view word) {
  std::int64_t v = 0;
  std::string_view digits = word;
  int base = 10;
  bool negative = false;
  if (digits.starts_with('-')) {
    negative = true;
    digits.remove_prefix(1);
  }
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  if (!digits.empty()) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    // The number has to use up the whole word. 12a, or a number too large for 64 bits, goes on to
    // the name lookup.
    if (ec == std::errc() && end == digits.data() + digits.size()) return negative ? -v : v;
  }
  if (f.values)
    if (auto named = s9::ValueNamed(f, word)) return named;
  return std::nullopt;
}

namespace {

std::optional<std::string> SetNumber(const Field& f, int element, std::int64_t v,
                                     s9::ByteSpan record) {
  // Only a change is checked: a stored value given back as it is, in range
  // or not, is no edit (so an unchanged dump applies to the same bytes).
  if (s9::ReadField(f, record, element) == v) return std::nullopt;
  // With a range of 0..100 and a stored 120, giving 120 again has already passed above, while 121
  // is refused here.
  if (!Allowed(f, v))
    return "value " + std::to_string(v) + " is not allowed; allowed: " + AllowedText(f);
  if (s9::ReadField(f, record, element) != v) s9::WriteField(f, record, v, element);
  return std::nullopt;
}

std::optional<std::string> SetText(const Field& f, std::string_view text, s9::ByteSpan record,
                                   std::size_t room) {
  std::string error;
  auto bytes = TextToBig5(text, &error);
  if (!bytes) return "text refused: " + error;
  // Comes before the length check, so a stored text longer than the room can be given back
  // unchanged.
  if (*bytes == s9::ReadText(f, record)) return std::nullopt;
  // One byte is kept for the closing zero: a room of 4 takes at most 3 bytes. The count is of BIG5
  // bytes, not of characters.
  if (bytes->size() + 1 > room)
    return "text of " + std::to_string(bytes->size()) + " bytes is too long; allowed: at most " +
           std::to_string(room - 1) + " bytes";
  if (bytes->find('\0') != std::string::npos) return "text refused: a text holds no zero byte";
  s9::WriteText(f, record, *bytes);
  return std::nullopt;
}

// A JSON string is read like a typed word, so hexadecimal and value names work there too.
// Fractions, true and null give nothing.
std::optional<std::int64_t> JsonNumber(const Field& f, const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) return ParseValueWord(f, value.get<std::string>());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SetFromJson(const Field& f, int element, const Json& value,
                                       s9::ByteSpan record, std::size_t room) {
  if (f.form == FieldForm::Text) {
    if (!value.is_string()) return std::string("a text is a JSON string");
    return SetText(f, value.get<std::string>(), record, room);
  }
  const bool whole = element < 0;
  if (whole && f.form == FieldForm::Flags) {
    if (!value.is_array()) return std::string("flags are a list of the flag numbers set");
    // The wanted state is built in full before any flag is written, so a bad number late in the
    // list changes nothing. A flag listed twice counts once.
    std::vector<bool> set(static_cast<std::size_t>(f.count));
    for (const Json& item : value) {
      if (!item.is_number_integer() || item.get<std::int64_t>() < 0 ||
          item.get<std::int64_t>() >= f.count)
        return "flag " + item.dump() + " is not allowed; allowed: 0.." +
               std::to_string(f.count - 1);
      set[item.get<std::size_t>()] = true;
    }
    // The list replaces the whole set: with 8 flags, [0,3] sets those two and clears the other
    // six, and an empty list clears them all.
    for (int k = 0; k < f.count; ++k)
      if (s9::ReadField(f, record, k) != set[k]) s9::WriteField(f, record, set[k], k);
    return std::nullopt;
  }
  if (whole && f.IsArray()) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(f.count))
      return "a list of " + std::to_string(f.count) + " values is needed";
    // Every element is checked before the first is written.
    std::vector<std::int64_t> values;
    for (std::size_t k = 0; k < value.size(); ++k) {
      auto v = JsonNumber(f, value[k]);
      // An element outside the allowed values still passes when it equals the stored one, the same
      // leniency SetNumber gives a single value.
      if (!v || (!Allowed(f, *v) && *v != s9::ReadField(f, record, static_cast<int>(k))))
        return "element " + std::to_string(k) + " value " + value[k].dump() +
               " is not allowed; allowed: " + AllowedText(f);
      values.push_back(*v);
    }
    // The results can be ignored, because each value has just passed the same test that SetNumber
    // makes.
    for (int k = 0; k < f.count; ++k) SetNumber(f, k, values[k], record);
    return std::nullopt;
  }
  auto v = JsonNumber(f, value);
  if (!v) return "value " + value.dump() + " is not allowed; allowed: " + AllowedText(f);
  return SetNumber(f, whole ? 0 : element, *v, record);
}

std::optional<std::string> SetFromWord(const Field& f, int element, std::string_view word,
                                       s9::ByteSpan record, std::size_t room) {
  if (f.form == FieldForm::Text) return SetText(f, word, record, room);
  if (element < 0 && (f.form == FieldForm::Flags || f.IsArray())) {
    // A list in one word, "0,3,5" or "0 3 5": the flags set, or every element in order.
    Json list = Json::array();
    for (std::size_t start = 0; start < word.size();) {
      // The min turns "not found" into the end of the word, so the last item is cut correctly.
      const std::size_t end = std::min(word.find_first_of(", ", start), word.size());
      const std::string_view item = word.substr(start, end - start);
      start = end + 1;
      // Skipping empty items lets a comma and a blank stand together, as in "0, 3". An empty word
      // becomes an empty list, which clears flags but is refused for an array, where the element
      // count must match.
      if (item.empty()) continue;
      auto v = ParseValueWord(f, item);
      if (!v) return "value " + std::string(item) + " is not allowed; allowed: " + AllowedText(f);
      list.push_back(*v);
    }
    return SetFromJson(f, element, list, record, room);
  }
  auto v = ParseValueWord(f, word);
  if (!v) return "value " + std::string(word) + " is not allowed; allowed: " + AllowedText(f);
  return SetNumber(f, element < 0 ? 0 : element, *v, record);
}

}  // namespace wright
