#pragma once
// GBK (code page 936) at the program's edges, UTF-8 inside. Widths are counted
// as the game and the described programs count them: a double-byte GBK
// character is 2, an ASCII character 1.
#include <cstddef>
#include <string>
#include <string_view>

namespace s9 {

// GBK bytes to UTF-8. A byte sequence GBK does not define becomes "?".
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK bytes. A character GBK lacks (or broken UTF-8) becomes "?".
std::string Utf8ToGbk(std::string_view utf8);

// Width of a UTF-8 text in GBK bytes (a character GBK lacks counts 1, as its "?").
std::size_t GbkWidth(std::string_view utf8);

// Appends spaces until the text is `width` GBK bytes wide; a wider text stays as it is.
std::string PadToWidth(std::string_view utf8, std::size_t width);

// The longest prefix of at most `width` GBK bytes that splits no character.
std::string CutToWidth(std::string_view utf8, std::size_t width);

}  // namespace s9
