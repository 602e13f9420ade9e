#pragma once
// GBK (code page 936) at the program's edges, UTF-8 inside. Widths are counted
// as the game and the described programs count them: a double-byte GBK
// character is 2, an ASCII character 1.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace s9 {

// A byte that is no character of its code page (a lone lead byte, a pair
// the code page leaves undefined) is carried in the program's UTF-8 as one
// private-use character, U+F700 + the byte, so that a text read and written
// back unchanged gives back its bytes. Only bytes 0x80-0xFF are escaped.
inline constexpr std::uint32_t kEscapedByteBase = 0xF700;
inline void AppendEscapedByte(std::string& utf8, unsigned char byte);
inline bool IsEscapedByte(std::uint32_t cp) {
  return cp >= kEscapedByteBase + 0x80 && cp <= kEscapedByteBase + 0xFF;
}

// GBK bytes to UTF-8. A byte GBK does not define a character with becomes
// its escape (above).
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK bytes; an escaped byte becomes that byte again. A character
// GBK lacks (or broken UTF-8) becomes "?".
std::string Utf8ToGbk(std::string_view utf8);

// Width of a UTF-8 text in GBK bytes (an escaped byte counts 1, and so does a
// character GBK lacks, as its "?").
std::size_t GbkWidth(std::string_view utf8);

// Appends spaces until the text is `width` GBK bytes wide; a wider text stays as it is.
std::string PadToWidth(std::string_view utf8, std::size_t width);

// The longest prefix of at most `width` GBK bytes that splits no character.
std::string CutToWidth(std::string_view utf8, std::size_t width);

inline void AppendEscapedByte(std::string& utf8, unsigned char byte) {
  const std::uint32_t cp = kEscapedByteBase + byte;  // three UTF-8 bytes: EF 9E/9F xx
  utf8 += static_cast<char>(0xE0 | (cp >> 12));
  utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  utf8 += static_cast<char>(0x80 | (cp & 0x3F));
}

}  // namespace s9
