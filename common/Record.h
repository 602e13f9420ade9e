#pragma once
// The base of every typed record view: a record is a view over its bytes in
// the document, read and written through the `Field`s of its field table.
// `Byte` is std::uint8_t for a writable view and const std::uint8_t for a
// read-only one (what a const document hands out); setters exist only on
// writable views.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Bytes.h"
#include "common/FieldTable.h"

namespace s9 {

template <class Byte>
concept RecordByte = std::is_same_v<std::remove_const_t<Byte>, std::uint8_t>;

template <RecordByte Byte>
class Record {
 public:
  static constexpr bool kWritable = !std::is_const_v<Byte>;

  explicit Record(std::span<Byte> bytes) : bytes_(bytes) {}

  std::span<Byte> Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

  // Any field of the record's table, by its constant; the named accessors of
  // the views are made of these.
  std::int64_t Get(const Field& f, int element = 0) const { return ReadField(f, bytes_, element); }
  void Set(const Field& f, std::int64_t v, int element = 0) const requires kWritable {
    WriteField(f, bytes_, v, element);
  }
  std::string GetText(const Field& f) const { return ReadText(f, bytes_); }
  void SetText(const Field& f, std::string_view text) const requires kWritable {
    WriteText(f, bytes_, text);
  }

 protected:
  // Narrowed reads for the views' return types.
  std::uint8_t U8(const Field& f, int element = 0) const {
    return static_cast<std::uint8_t>(Get(f, element));
  }
  std::uint16_t U16(const Field& f, int element = 0) const {
    return static_cast<std::uint16_t>(Get(f, element));
  }
  std::uint32_t U32(const Field& f, int element = 0) const {
    return static_cast<std::uint32_t>(Get(f, element));
  }
  bool Flag(const Field& f, int element = 0) const { return Get(f, element) != 0; }

  // Whole bytes of a Flags field, for the views that keep flags packed.
  std::uint32_t FlagBytes(const Field& f) const { return ReadLe(bytes_, f.offset, f.width); }
  void SetFlagBytes(const Field& f, std::uint32_t v) const requires kWritable {
    WriteLe(bytes_, f.offset, f.width, v);
  }

 private:
  std::span<Byte> bytes_;
};

}  // namespace s9
