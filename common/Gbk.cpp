/*
 * Converts text between GBK bytes and UTF-8, and measures, pads and cuts UTF-8 by its width in GBK
 * bytes. Decoding reads the forward code page tables directly; encoding and measuring go through a
 * reverse table derived from them on first use. Both directions share the escape for undefined
 * bytes, so such a byte survives the round trip and counts as one column.
 */
#include "common/Gbk.h"

#include <array>
#include <memory>

#include "common/Cp936Table.h"
#include "common/Utf8.h"

namespace s9 {
namespace {

// Unicode (BMP) to GBK code: a pair as lead << 8 | trail, a single byte as
// itself, 0 where GBK has no such character. Built once from the forward table.
const std::array<std::uint16_t, 0x10000>& ReverseTable() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
    t->fill(0);
    for (int b = 0; b < 0x80; ++b) (*t)[b] = static_cast<std::uint16_t>(b);
    // An entry once set is kept, and codes are visited in ascending order, so a character with
    // several codes gets the lowest.
    for (int b = 0x80; b <= 0xFF; ++b)
      if (std::uint16_t cp = kCp936SingleBytes[b - 0x80]; cp && !(*t)[cp])
        (*t)[cp] = static_cast<std::uint16_t>(b);
    // Indices are offsets from the first lead 0x81 and first trail 0x40: lead 0, trail 0 is stored
    // as 0x8140.
    for (int lead = 0; lead < 126; ++lead)
      for (int trail = 0; trail < 191; ++trail)
        if (std::uint16_t cp = kCp936Pairs[lead][trail]; cp && !(*t)[cp])
          (*t)[cp] = static_cast<std::uint16_t>(((lead + 0x81) << 8) | (trail + 0x40));
    return t;
  }();
  return *table;
}

std::uint16_t GbkCode(std::uint32_t cp) {
  if (cp < 0x80) return static_cast<std::uint16_t>(cp);
  // Keeps code points beyond the BMP from indexing past the table's end.
  if (cp > 0xFFFF) return 0;
  return ReverseTable()[cp];
}

std::size_t CharacterWidth(std::uint32_t cp) {
  return !IsEscapedByte(cp) && GbkCode(cp) > 0xFF ? 2 : 1;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t i = 0; i < gbk.size();) {
    unsigned char lead = static_cast<unsigned char>(gbk[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    if (lead >= 0x81 && lead <= 0xFE && i + 1 < gbk.size()) {
      unsigned char trail = static_cast<unsigned char>(gbk[i + 1]);
      if (trail >= 0x40 && trail <= 0xFE) {
        if (std::uint16_t cp = kCp936Pairs[lead - 0x81][trail - 0x40]) {
          AppendUtf8(out, cp);
          i += 2;
          continue;
        }
      }
    }
    // Only the lead is consumed here, so after a failed pair the next byte is decoded afresh: in
    // 0x81 0x20 the space survives.
    std::uint16_t single = kCp936SingleBytes[lead - 0x80];
    if (single)
      AppendUtf8(out, single);
    else
      AppendEscapedByte(out, lead);
    ++i;
  }
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::uint32_t cp = NextCodePoint(utf8, pos);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    // Comes before the table lookup, so that U+F781 turns back into byte 0x81 whatever the table
    // holds.
    if (IsEscapedByte(cp)) {
      out += static_cast<char>(cp - kEscapedByteBase);
      continue;
    }
    std::uint16_t code = cp == kInvalidCodePoint ? 0 : GbkCode(cp);
    if (code == 0) {
      out += '?';
    } else if (code > 0xFF) {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else {
      out += static_cast<char>(code);
    }
  }
  return out;
}

std::size_t GbkWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[pos]);
    if (c < 0x80) {
      ++width;
      ++pos;
      continue;
    }
    std::uint32_t cp = NextCodePoint(utf8, pos);
    width += cp == kInvalidCodePoint ? 1 : CharacterWidth(cp);
  }
  return width;
}

std::string PadToWidth(std::string_view utf8, std::size_t width) {
  std::string out(utf8);
  std::size_t have = GbkWidth(utf8);
  if (have < width) out.append(width - have, ' ');
  return out;
}

std::string CutToWidth(std::string_view utf8, std::size_t width) {
  std::size_t used = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t next = pos;
    std::uint32_t cp = NextCodePoint(utf8, next);
    std::size_t w = cp == kInvalidCodePoint ? 1 : CharacterWidth(cp);
    // With width 3 and two double-byte characters, 2 + 2 > 3 stops after the first, so the result
    // can be narrower than asked.
    if (used + w > width) break;
    used += w;
    pos = next;
  }
  return std::string(utf8.substr(0, pos));
}

}  // namespace s9
