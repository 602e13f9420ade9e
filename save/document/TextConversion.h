#pragma once
// BIG5 (the save's stored names) <-> GBK (the game's interface code page),
// byte pair by byte pair through two fixed tables. Every conversion keeps the
// length: n source bytes give n result bytes, and a character without a
// counterpart becomes the target code page's white square.
//
// These take and give code-page bytes. Pages work in UTF-8 and use the two
// conveniences at the end, which go through GBK (common/Gbk.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace savewright {

using BytePair = std::array<std::uint8_t, 2>;  // lead byte first

inline constexpr BytePair kGbkWhiteSquare = {0xA1, 0xF5};
inline constexpr BytePair kBig5WhiteSquare = {0xA1, 0xBC};

// Table shapes: BIG5 leads 0xA0-0xFE x trails 0x40-0x7E, 0xA1-0xFE (157 cells
// a row); GBK leads 0x81-0xFE x trails 0x40-0xFE (191 cells a row).
inline constexpr std::size_t kBig5Rows = 95;
inline constexpr std::size_t kBig5Cells = 157;
inline constexpr std::size_t kGbkRows = 126;
inline constexpr std::size_t kGbkCells = 191;
// Generated from the system's code pages (tools/gen/big5); two bytes a cell.
extern const std::uint8_t kBig5ToGbkTable[kBig5Rows * kBig5Cells * 2];
extern const std::uint8_t kGbkToBig5Table[kGbkRows * kGbkCells * 2];

BytePair Big5PairToGbk(std::uint8_t lead, std::uint8_t trail);
BytePair GbkPairToBig5(std::uint8_t lead, std::uint8_t trail);

// Zero-terminated forms: convert `source` up to its zero into `result`, which
// must hold strlen(source) + 1 bytes; return `result`.
char* Big5ToGbk(const char* source, char* result);
char* GbkToBig5(const char* source, char* result);

// The same walk over exactly the bytes given (no terminator needed).
std::string Big5ToGbk(std::string_view big5);
std::string GbkToBig5(std::string_view gbk);

// For pages: stored BIG5 bytes -> UTF-8 display text, and typed UTF-8 text ->
// BIG5 bytes to store. The display text is lossless: a text shown and stored
// back unchanged gives back its bytes. A character shows in its GBK form
// (國 as 国), or where that would come back as another character in a form
// that does not (後 as 後); a character BIG5 holds twice is stored back at
// the code the code page itself gives it; a byte that is no character is
// carried as its escape (common/Gbk.h). A typed character GBK or BIG5 lacks
// comes out as "?" or BIG5's square.
std::string Big5ToUtf8(std::string_view big5);
std::string Utf8ToBig5(std::string_view utf8);

}  // namespace savewright
