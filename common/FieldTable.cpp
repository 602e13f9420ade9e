/*
 * Turns table rows into byte accesses. A lookup goes from a FieldTable to a RecordKind to a field
 * and element, Record cuts out one record's bytes, and the read and write functions work at
 * offsets inside that slice. Bad numbers and mismatched forms throw std::out_of_range, whereas
 * unknown names come back as nullptr or nullopt.
 */
#include "common/FieldTable.h"

#include <charconv>
#include <stdexcept>

namespace s9 {
namespace {

// A single value has count 1, so 0 is its one valid element and its stride of 0 does not matter.
std::size_t ElementOffset(const Field& f, int element) {
  if (element < 0 || element >= f.count) throw std::out_of_range("field element out of range");
  return f.offset + f.stride * static_cast<std::size_t>(element);
}

// Shift 4 with 3 bits gives 7 << 4 = 0x70. A 32-bit field is handled apart because shifting a
// 32-bit 1 by 32 is undefined.
std::uint32_t BitMask(const Field& f) {
  return f.bits >= 32 ? 0xFFFF'FFFFu : ((1u << f.bits) - 1) << f.shift;
}

}  // namespace

std::size_t RecordKind::Offset(int n) const {
  if (n < 0 || n >= count) throw std::out_of_range("record number out of range");
  // When offsetOf is set, first is ignored, but size still gives the record's length in Record.
  return offsetOf ? offsetOf(n) : first + size * static_cast<std::size_t>(n);
}

ByteSpan RecordKind::Record(ByteSpan document, int n) const {
  const std::size_t o = Offset(n);
  // subspan does not check its bounds itself, so this is what turns a document too short for
  // record n into an exception.
  CheckRange(document.size(), o, size);
  return document.subspan(o, size);
}

ConstByteSpan RecordKind::Record(ConstByteSpan document, int n) const {
  const std::size_t o = Offset(n);
  CheckRange(document.size(), o, size);
  return document.subspan(o, size);
}

const Field* RecordKind::Find(std::string_view fieldName) const {
  for (const Field* f : fields)
    if (f->name == fieldName) return f;
  return nullptr;
}

std::optional<FieldRef> RecordKind::FindRef(std::string_view text) const {
  const std::size_t open = text.find('[');
  if (open == std::string_view::npos) {
    const Field* f = Find(text);
    if (!f) return std::nullopt;
    // The bare name of an array or a Flags field means its element 0.
    return FieldRef{f, 0};
  }
  // A '[' was found, so text is not empty and back() is valid.
  if (text.back() != ']') return std::nullopt;
  const Field* f = Find(text.substr(0, open));
  if (!f || f->count < 2) return std::nullopt;
  // For "loyalty[3]" open is 7 and the size 10, which leaves 10 - 7 - 2 = 1 character from
  // position 8: "3".
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  int element = -1;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), element);
  // from_chars stops at the first character that is no digit, so "3x" leaves end short of the
  // bracket and is refused.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || element < 0 ||
      element >= f->count)
    return std::nullopt;
  return FieldRef{f, element};
}

const RecordKind* FieldTable::Find(std::string_view kindName) const {
  for (const RecordKind& k : kinds)
    if (k.name == kindName) return &k;
  return nullptr;
}

std::int64_t ReadField(const Field& f, ConstByteSpan record, int element) {
  switch (f.form) {
    case FieldForm::Number: {
      const std::uint32_t raw = ReadLe(record, ElementOffset(f, element), f.width);
      if (!f.isSigned || f.width >= 4)
        return f.isSigned ? static_cast<std::int32_t>(raw) : static_cast<std::int64_t>(raw);
      // Flipping the sign bit and then subtracting it extends the sign: a byte FF gives 0xFF ^
      // 0x80 = 0x7F, and 127 - 128 = -1.
      const std::uint32_t sign = 1u << (8 * f.width - 1);
      return static_cast<std::int64_t>(raw ^ sign) - static_cast<std::int64_t>(sign);
    }
    case FieldForm::Bits:
      return (ReadLe(record, ElementOffset(f, element), f.width) & BitMask(f)) >> f.shift;
    case FieldForm::Flags: {
      if (element < 0 || element >= f.count) throw std::out_of_range("flag out of range");
      // Flag 10 is bit 2 of byte 1.
      return (ReadU8(record, f.offset + static_cast<std::size_t>(element / 8)) >> (element % 8)) &
             1;
    }
    case FieldForm::Text:
      break;
  }
  throw std::out_of_range("a text field has no number");
}

void WriteField(const Field& f, ByteSpan record, std::int64_t value, int element) {
  const auto v = static_cast<std::uint32_t>(value);
  switch (f.form) {
    case FieldForm::Number:
      WriteLe(record, ElementOffset(f, element), f.width, v);
      return;
    case FieldForm::Bits: {
      const std::size_t o = ElementOffset(f, element);
      const std::uint32_t mask = BitMask(f);
      // The old number is read first so that bits outside the mask survive. The mask also stops a
      // large value from spilling over: with shift 4 and 3 bits, 9 is stored as 1.
      WriteLe(record, o, f.width, (ReadLe(record, o, f.width) & ~mask) | ((v << f.shift) & mask));
      return;
    }
    case FieldForm::Flags: {
      if (element < 0 || element >= f.count) throw std::out_of_range("flag out of range");
      const std::size_t o = f.offset + static_cast<std::size_t>(element / 8);
      const std::uint8_t bit = static_cast<std::uint8_t>(1u << (element % 8));
      const std::uint8_t old = ReadU8(record, o);
      // Only the lowest bit of the value counts, so writing 2 clears the flag.
      WriteU8(record, o, (v & 1) ? (old | bit) : (old & ~bit));
      return;
    }
    case FieldForm::Text:
      break;
  }
  throw std::out_of_range("a text field takes no number");
}

std::string ReadText(const Field& f, ConstByteSpan record) {
  if (f.form != FieldForm::Text) throw std::out_of_range("not a text field");
  CheckRange(record.size(), f.offset, f.width);
  std::size_t n = 0;
  while (n < f.width && record[f.offset + n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(record.data() + f.offset), n);
}

void WriteText(const Field& f, ByteSpan record, std::string_view text) {
  if (f.form != FieldForm::Text) throw std::out_of_range("not a text field");
  CheckRange(record.size(), f.offset, f.width);
  // There is no byte for the zero, and f.width - 1 below would wrap around.
  if (f.width == 0) return;
  const std::size_t n = text.size() < f.width ? text.size() : f.width - 1;
  for (std::size_t i = 0; i < n; ++i) record[f.offset + i] = static_cast<std::uint8_t>(text[i]);
  record[f.offset + n] = 0;
}

// Scans in table order, so the first row wins where a name occurs twice; NameOfValue does the same
// for values.
std::optional<std::int64_t> ValueNamed(const Field& f, std::string_view name) {
  if (!f.values) return std::nullopt;
  for (const ValueName& v : f.values())
    if (v.name == name) return v.value;
  return std::nullopt;
}

std::optional<std::string_view> NameOfValue(const Field& f, std::int64_t value) {
  if (!f.values) return std::nullopt;
  for (const ValueName& v : f.values())
    if (v.value == value) return v.name;
  return std::nullopt;
}

}  // namespace s9
