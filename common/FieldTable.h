#pragma once
// The fields of a document's records, as data. A `FieldTable` lists the
// record kinds of one program (officer, city, ...); a `RecordKind` says where
// its records lie in the document's bytes and lists its `Field`s; a `Field`
// says where a value sits inside a record, how wide it is and which values it
// takes. The typed record views are built on the same `Field` constants, so
// a view and its table cannot disagree.
//
// A generic tool walks it like this:
//   const s9::FieldTable& t = scenwright::ScenarioFieldTable();
//   for (const s9::RecordKind& k : t.kinds)
//     for (const s9::Field* f : k.fields) ...;
//   const s9::RecordKind* kind = t.Find("officer");
//   auto ref = kind->FindRef("loyalty[3]");         // a field and its element
//   s9::ByteSpan rec = kind->Record(documentBytes, 326);
//   std::int64_t v = s9::ReadField(*ref->field, rec, ref->element);
//   s9::WriteField(*ref->field, rec, 100, ref->element);
//   s9::ValueNamed(*f, "冷静");  s9::NameOfValue(*f, 2);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Bytes.h"

namespace s9 {

enum class FieldForm : std::uint8_t {
  Number,  // `width` bytes (1-4), little-endian, signed or not
  Bits,    // `bits` bits from bit `shift` of the `width`-byte number
  Flags,   // `count` flags, flag k at bit k % 8 of byte k / 8
  Text,    // zero-terminated bytes in a field of `width` bytes
};

struct ValueName {
  std::int64_t value;
  std::string_view name;
};
using ValueNames = std::span<const ValueName> (*)();

struct Field {
  std::string_view name;  // lower-case ASCII identifier, unique in its kind
  std::size_t offset;     // from the record's start
  std::size_t width;      // bytes of one element (a Text: its capacity)
  FieldForm form = FieldForm::Number;
  bool isSigned = false;
  std::uint8_t shift = 0;  // Bits
  std::uint8_t bits = 0;   // Bits
  int count = 1;           // elements: an array's length, or a Flags field's flags
  std::size_t stride = 0;  // bytes from one array element to the next
  std::int64_t min = 0;    // the values the game and the pages use
  std::int64_t max = 0;
  ValueNames values = nullptr;  // names of values, where the values have names

  // Bytes the field covers, every element included.
  constexpr std::size_t Span() const {
    if (form == FieldForm::Flags) return static_cast<std::size_t>(count + 7) / 8;
    return count > 1 ? stride * static_cast<std::size_t>(count - 1) + width : width;
  }
  constexpr bool IsArray() const { return form != FieldForm::Flags && count > 1; }
  // Elements a reader indexes: array elements or flags.
  constexpr int Elements() const { return count; }
};

// Builders for table rows; each gives the field the range its width allows
// unless a range is given.
constexpr Field Number(std::string_view name, std::size_t offset, std::size_t width,
                       std::int64_t min, std::int64_t max) {
  return Field{.name = name, .offset = offset, .width = width, .min = min, .max = max};
}
constexpr Field Unsigned(std::string_view name, std::size_t offset, std::size_t width) {
  return Number(name, offset, width, 0, static_cast<std::int64_t>((1ull << (8 * width)) - 1));
}
constexpr Field Signed(std::string_view name, std::size_t offset, std::size_t width,
                       std::int64_t min, std::int64_t max) {
  Field f = Number(name, offset, width, min, max);
  f.isSigned = true;
  return f;
}
constexpr Field Bits(std::string_view name, std::size_t offset, int shift, int bits,
                     std::size_t width = 1) {
  return Field{.name = name,
               .offset = offset,
               .width = width,
               .form = FieldForm::Bits,
               .shift = static_cast<std::uint8_t>(shift),
               .bits = static_cast<std::uint8_t>(bits),
               .max = (1 << bits) - 1};
}
constexpr Field Flags(std::string_view name, std::size_t offset, int count) {
  return Field{.name = name,
               .offset = offset,
               .width = static_cast<std::size_t>(count + 7) / 8,
               .form = FieldForm::Flags,
               .count = count,
               .max = 1};
}
constexpr Field Text(std::string_view name, std::size_t offset, std::size_t capacity) {
  return Field{.name = name, .offset = offset, .width = capacity, .form = FieldForm::Text};
}
// `count` elements like `element`, `stride` bytes apart.
constexpr Field Array(Field element, int count, std::size_t stride) {
  element.count = count;
  element.stride = stride;
  return element;
}
constexpr Field Range(Field f, std::int64_t min, std::int64_t max) {
  f.min = min;
  f.max = max;
  return f;
}
constexpr Field Named(Field f, ValueNames values) {
  f.values = values;
  return f;
}

// A field of a kind with the element a name picked ("loyalty[3]": element 3).
struct FieldRef {
  const Field* field;
  int element;
};

struct RecordKind {
  std::string_view name;  // lower-case ASCII identifier
  std::size_t first;      // offset of record 0 in the document's bytes
  std::size_t size;       // bytes per record
  int count;              // records
  std::span<const Field* const> fields;
  // Records that do not lie evenly spaced say where record n starts.
  std::size_t (*offsetOf)(int n) = nullptr;

  std::size_t Offset(int n) const;
  // Record n's bytes; a number outside 0..count-1 or a document too short
  // throws std::out_of_range.
  ByteSpan Record(ByteSpan document, int n) const;
  ConstByteSpan Record(ConstByteSpan document, int n) const;
  const Field* Find(std::string_view fieldName) const;
  // "name" or "name[i]"; nullopt for an unknown name, a bad index or an
  // index on a field that has no elements.
  std::optional<FieldRef> FindRef(std::string_view text) const;
};

struct FieldTable {
  std::string_view program;
  std::span<const RecordKind> kinds;

  const RecordKind* Find(std::string_view kindName) const;
};

// A Number or Bits field's value, or one flag of a Flags field (0 or 1).
// Element out of range or a Text field throws std::out_of_range.
std::int64_t ReadField(const Field& f, ConstByteSpan record, int element = 0);
// Writes the value in the field's own bytes and bits, cut to its width; the
// other bits of a shared byte stay. No range check: the tables' ranges say
// what the game uses, the documents store any value of the width.
void WriteField(const Field& f, ByteSpan record, std::int64_t value, int element = 0);
// A Text field's bytes up to its zero (or its end).
std::string ReadText(const Field& f, ConstByteSpan record);
// Writes the bytes and a zero; a text that leaves no room for the zero is cut
// to capacity - 1 bytes. The bytes after the zero stay.
void WriteText(const Field& f, ByteSpan record, std::string_view text);

std::optional<std::int64_t> ValueNamed(const Field& f, std::string_view name);
std::optional<std::string_view> NameOfValue(const Field& f, std::int64_t value);

}  // namespace s9
