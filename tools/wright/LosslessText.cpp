/*
 * Turns BIG5 bytes into editable UTF-8 and back. Both directions convert by way of GBK, and the
 * first shows a pair as a character only after running it back to the same two bytes; a byte that
 * fails this becomes an escape. The two must change together, since each form the writer emits has
 * to be one the reader turns into the same bytes.
 */
#include "tools/wright/LosslessText.h"

#include <cstdint>

#include "common/Gbk.h"
#include "common/Utf8.h"
#include "save/document/TextConversion.h"

namespace wright {
namespace {

using savewright::BytePair;

constexpr char kHex[] = "0123456789ABCDEF";

// Always two digits, so the reader knows where the escape ends: byte 0x0A before the character 1
// gives \x0A1, read back as 0x0A and then 1.
void AppendEscape(std::string& out, std::uint8_t b) {
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

std::string PairText(BytePair pair) {
  return std::string{static_cast<char>(pair[0]), static_cast<char>(pair[1])};
}

// The UTF-8 character of a BIG5 pair, when the way back gives the same pair.
std::optional<std::string> Character(std::uint8_t lead, std::uint8_t trail) {
  const BytePair gbk = savewright::Big5PairToGbk(lead, trail);
  const std::string utf8 = s9::GbkToUtf8(PairText(gbk));
  std::size_t pos = 0;
  const std::uint32_t cp = s9::NextCodePoint(utf8, pos);
  // Exactly one character beyond ASCII may come out; an ASCII one would be read back as a single
  // byte.
  if (cp < 0x80 || cp == s9::kInvalidCodePoint || pos != utf8.size()) return std::nullopt;
  const std::string back = s9::Utf8ToGbk(utf8);
  if (back.size() != 2) return std::nullopt;
  const BytePair big5 = savewright::GbkPairToBig5(static_cast<std::uint8_t>(back[0]),
                                                  static_cast<std::uint8_t>(back[1]));
  // Where two pairs lead to the same character, only the one the way back yields is shown as it;
  // the other is escaped.
  if (big5[0] != lead || big5[1] != trail) return std::nullopt;
  return utf8;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Big5ToText(std::string_view big5) {
  std::string out;
  out.reserve(big5.size() * 2);
  for (std::size_t i = 0; i < big5.size();) {
    const auto b = static_cast<std::uint8_t>(big5[i]);
    if (b == '\\') {
      out += "\\\\";
      ++i;
    } else if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
      ++i;
    } else if (b >= 0x80 && i + 1 < big5.size()) {
      if (auto c = Character(b, static_cast<std::uint8_t>(big5[i + 1]))) {
        out += *c;
        i += 2;
      } else {
        // Only the first byte is escaped; the second is looked at afresh and may be plain ASCII or
        // start a pair of its own.
        AppendEscape(out, b);
        ++i;
      }
    } else {
      AppendEscape(out, b);
      ++i;
    }
  }
  return out;
}

std::optional<std::string> TextToBig5(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '\\') {
      if (text.substr(pos, 2) == "\\\\") {
        out += '\\';
        pos += 2;
        continue;
      }
      // The bound keeps both digits inside the text, and a bad first digit makes `low` -1 too, so
      // one test covers every broken escape. For \xA4 the digits are 10 and 4, giving 164.
      const int high = pos + 3 < text.size() && text[pos + 1] == 'x' ? HexValue(text[pos + 2]) : -1;
      const int low = high >= 0 ? HexValue(text[pos + 3]) : -1;
      if (low < 0) return fail("a backslash starts \\\\ or \\xHH");
      out += static_cast<char>(high * 16 + low);
      pos += 4;
      continue;
    }
    const std::size_t start = pos;
    const std::uint32_t cp = s9::NextCodePoint(text, pos);
    if (cp == s9::kInvalidCodePoint) return fail("the text is not UTF-8");
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const std::string_view character = text.substr(start, pos - start);
    const std::string gbk = s9::Utf8ToGbk(character);
    if (gbk.size() != 2) return fail("BIG5 has no " + std::string(character));
    const BytePair big5 = savewright::GbkPairToBig5(static_cast<std::uint8_t>(gbk[0]),
                                                    static_cast<std::uint8_t>(gbk[1]));
    // A white square counts as a failed conversion unless the text itself holds that character.
    if (big5 == savewright::kBig5WhiteSquare && character != "□")
      return fail("BIG5 has no " + std::string(character));
    out += PairText(big5);
  }
  return out;
}

}  // namespace wright
