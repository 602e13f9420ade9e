/*
 * Decodes, encodes and splits UTF-8 by code point. The decoder moves the caller's position forward
 * on failure as well as success, which is what lets loops such as the one in SplitCharacters end
 * on broken text. It needs a position inside the text, since it reads the lead byte unchecked.
 */
#include "common/Utf8.h"

namespace s9 {

std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = (lead >> 5) == 0x6    ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  // A stray continuation byte gives length 0; a sequence cut off by the end of the text is refused
  // before its missing bytes are read.
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kInvalidCodePoint;
  }
  // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC starts
  // as 2, then grows to 0x82 and 0x20AC.
  std::uint32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is read next as a possible
      // lead.
      ++pos;
      return kInvalidCodePoint;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest value that needs each length, indexed by length; C0 80 decodes to 0, below 0x80, and
  // is refused as overlong.
  static constexpr std::uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalidCodePoint;
  }
  pos += length;
  return cp;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  // One append a character: the code-page conversions call this per
  // character of every line they build.
  char bytes[4];
  std::size_t n;
  if (cp < 0x80) {
    bytes[0] = static_cast<char>(cp);
    n = 1;
  } else if (cp < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    n = 2;
  } else if (cp < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    n = 3;
  } else {
    bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
    bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
    n = 4;
  }
  out.append(bytes, n);
}

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t start = pos;
    NextCodePoint(text, pos);
    characters.emplace_back(text.substr(start, pos - start));
  }
  return characters;
}

}  // namespace s9
