#include "save/document/TextConversion.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <iconv.h>
#endif

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/FileIo.h"

namespace savewright {
namespace {

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}
std::string Unhex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

TEST(TextConversion, ConvertsTheNamesAPlayerSees) {
  // BIG5 中國三國誌武將 -> GBK 中国三国志武将.
  EXPECT_EQ(Hex(Big5ToGbk(Unhex("a4a4b0eaa454b0eabb78aa5ab14e"))), "d6d0b9fac8fdb9fad6becee4bdab");
  // GBK 曹操刘备 -> BIG5 曹操劉備.
  EXPECT_EQ(Hex(GbkToBig5(Unhex("b2dcb2d9c1f5b1b8"))), "b1e4bedebc42b3c6");
  // BIG5 國劉趙雲髮後誌 -> GBK 国刘赵云发后志: merged characters take the simplified form.
  EXPECT_EQ(Hex(Big5ToGbk(Unhex("b0eabc42bbafb6b3be76abe1bb78"))), "b9fac1f5d5d4d4c6b7a2baf3d6be");
  // GBK 国國们发钟云后干里 -> BIG5 國國們發鍾云后干里: one fixed traditional choice.
  EXPECT_EQ(Hex(GbkToBig5(Unhex("b9fa87f8c3c7b7a2d6d3d4c6baf3b8c9c0ef"))),
            "b0eab0eaadccb56fc1e9a4aaa65aa47aa8bd");
  // 锺 has no BIG5 form.
  EXPECT_EQ(Hex(GbkToBig5(Unhex("eff1"))), "a1bc");
  // Full-width punctuation stays the same symbol: BIG5 ，。 -> GBK ，。
  EXPECT_EQ(Hex(Big5ToGbk(Unhex("a141a143"))), "a3aca1a3");
}

TEST(TextConversion, WalkKeepsTheLength) {
  struct Case {
    const char* big5;
    const char* gbk;
  } cases[] = {
      {"", ""},
      {"41424320", "41424320"},  // ASCII unchanged
      {"41a4a4a4", "41d6d0a4"},  // odd tail: the lone lead byte stays
      {"a431", "a1f5"},          // lead before ASCII: a square eats both bytes
      {"a420", "a1f5"},
      {"a441", "d2d2"},              // but 0x40-0x7E are trail bytes: BIG5 乙
      {"a4a400a4a4", "d6d000d6d0"},  // zero is copied like ASCII in the byte form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.big5);
    EXPECT_EQ(Hex(Big5ToGbk(Unhex(c.big5))), c.gbk);
  }
  EXPECT_EQ(Hex(GbkToBig5(Unhex("41b9fa81"))), "41b0ea81");

  // The zero-terminated form stops at the zero and terminates the result.
  char result[8] = "zzzzzzz";
  EXPECT_EQ(Big5ToGbk("\xa4\xa4"
                      "A",
                      result),
            result);
  EXPECT_EQ(Hex(result), "d6d041");
  EXPECT_EQ(result[3], '\0');
  EXPECT_STREQ(GbkToBig5("", result), "");
}

TEST(TextConversion, PairsOutOfRangeGiveTheSquare) {
  const BytePair gbkSquare = kGbkWhiteSquare, big5Square = kBig5WhiteSquare;
  for (int lead : {0x80, 0x9F, 0xFF})
    EXPECT_EQ(Big5PairToGbk(static_cast<std::uint8_t>(lead), 0xA4), gbkSquare) << lead;
  for (int trail : {0x00, 0x3F, 0x7F, 0x90, 0xA0, 0xFF})
    EXPECT_EQ(Big5PairToGbk(0xA4, static_cast<std::uint8_t>(trail)), gbkSquare) << trail;
  for (int lead : {0x00, 0x80, 0xFF})
    EXPECT_EQ(GbkPairToBig5(static_cast<std::uint8_t>(lead), 0xA1), big5Square) << lead;
  for (int trail : {0x00, 0x3F, 0xFF})
    EXPECT_EQ(GbkPairToBig5(0xB9, static_cast<std::uint8_t>(trail)), big5Square) << trail;
  EXPECT_EQ(GbkPairToBig5(0xB9, 0x7F), big5Square);  // in range, no GBK character
  // The edges of the ranges are cells.
  EXPECT_EQ(Big5PairToGbk(0xA4, 0x40), (BytePair{0xD2, 0xBB}));  // 一
  EXPECT_EQ(Big5PairToGbk(0xF9, 0xFE), (BytePair{0xA8, 0x88}));  // ▓
}

TEST(TextConversion, TablesHoldOnlyCharactersOfTheTargetCodePage) {
  int big5Filled = 0, gbkFilled = 0;
  for (std::size_t cell = 0; cell < kBig5Rows * kBig5Cells; ++cell) {
    const std::uint8_t lead = kBig5ToGbkTable[2 * cell], trail = kBig5ToGbkTable[2 * cell + 1];
    ASSERT_TRUE(lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
        << cell;
    big5Filled += !(lead == 0xA1 && trail == 0xF5);
  }
  for (std::size_t cell = 0; cell < kGbkRows * kGbkCells; ++cell) {
    const std::uint8_t lead = kGbkToBig5Table[2 * cell], trail = kGbkToBig5Table[2 * cell + 1];
    ASSERT_TRUE(lead >= 0xA1 && lead <= 0xF9 &&
                ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE)))
        << cell;
    gbkFilled += !(lead == 0xA1 && trail == 0xBC);
  }
  // Standard BIG5 holds 13,000-odd characters; GBK about 21,000, several per
  // traditional form after simplification.
  EXPECT_GT(big5Filled, 13'000);
  EXPECT_GT(gbkFilled, 13'000);
}

TEST(TextConversion, Utf8ConveniencesGoThroughGbk) {
  // 誌 shows as itself: its simplified 志 is a BIG5 character of its own.
  EXPECT_EQ(Big5ToUtf8(Unhex("a4a4b0eaa454b0eabb78aa5ab14e")), "中国三国誌武将");
  EXPECT_EQ(Big5ToUtf8(Unhex("bc42b3c6a7d3")), "刘备志");
  EXPECT_EQ(Hex(Utf8ToBig5("曹操刘备")), "b1e4bedebc42b3c6");
  EXPECT_EQ(Big5ToUtf8(""), "");
}

TEST(TextConversion, AStoredTextShownAndStoredBackKeepsItsBytes) {
  // Bytes that are no character, characters whose simplified form is
  // another BIG5 character, symbols: all come back as stored.
  const char* texts[] = {
      "4142a4",            // a new treasure's name ending in a lone lead byte
      "a4a4a431",          // a lead byte before a digit
      "a4a40d0aa4",        // a description's last line ending in a lone byte
      "a3fe4142",          // a pair BIG5 leaves undefined
      "abe1b6b3be76bb78",  // 後雲髮誌
      "a1bca141ff80",      // BIG5's square, a comma, bytes no lead
  };
  for (const char* hex : texts) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(Hex(Utf8ToBig5(Big5ToUtf8(Unhex(hex)))), hex);
  }
  // Every single cell and every lone byte.
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    const std::string alone = {'A', static_cast<char>(lead)};
    EXPECT_EQ(Utf8ToBig5(Big5ToUtf8(alone)), alone) << lead;
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string back = Utf8ToBig5(Big5ToUtf8(pair));
      // A character BIG5 holds twice comes back at its other code.
      if (back != pair) {
        EXPECT_EQ(Big5ToUtf8(back), Big5ToUtf8(pair)) << Hex(pair);
        EXPECT_NE(Big5PairToGbk(pair[0], pair[1]), kGbkWhiteSquare) << Hex(pair);
      }
    }
  }
}

// The characters BIG5 holds at two codes: every pair that decodes to one,
// and the pair the code page stores it at.
struct HeldTwice {
  char32_t character = 0;
  std::vector<std::uint16_t> cells;
  std::uint16_t own = 0;
  bool operator==(const HeldTwice&) const = default;
};

std::string Describe(const HeldTwice& held) {
  std::ostringstream out;
  out << std::hex << "U+" << static_cast<unsigned>(held.character);
  for (std::uint16_t cell : held.cells) out << ' ' << cell;
  out << " -> " << held.own;
  return out.str();
}

// As the system's iconv converts CP950, written down where it was run, so a
// system without iconv's tables (Windows) checks against the same.
std::vector<HeldTwice> ReferenceHeldTwice() {
  const char* source = std::getenv("WRIGHT_SOURCE_DIR");
  EXPECT_TRUE(source);
  const auto bytes = s9::ReadWholeFile(std::string(source ? source : ".") +
                                       "/tests/save/document/data/cp950_held_twice.txt");
  EXPECT_TRUE(bytes);
  std::istringstream lines(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
  std::vector<HeldTwice> reference;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line.substr(2));
    HeldTwice held;
    unsigned value = 0;
    words >> std::hex >> value;
    held.character = value;
    while (words >> value) held.cells.push_back(static_cast<std::uint16_t>(value));
    if (held.cells.empty()) continue;
    held.own = held.cells.back();
    held.cells.pop_back();
    reference.push_back(held);
  }
  return reference;
}

#ifndef _WIN32
// What the system's CP950 makes of a BIG5 pair and of a character.
class Cp950 {
 public:
  Cp950() : decode_(iconv_open("UTF-32LE", "CP950")), encode_(iconv_open("CP950", "UTF-32LE")) {}
  ~Cp950() {
    if (Usable()) iconv_close(decode_), iconv_close(encode_);
  }
  bool Usable() const { return decode_ != kNone && encode_ != kNone; }
  std::optional<char32_t> Decode(std::uint16_t pair) const {
    const char in[2] = {static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
    char32_t out = 0;
    if (!Convert(decode_, in, 2, reinterpret_cast<char*>(&out), 4)) return std::nullopt;
    return out;
  }
  std::optional<std::uint16_t> Encode(char32_t cp) const {
    unsigned char out[2];
    if (!Convert(encode_, reinterpret_cast<const char*>(&cp), 4, reinterpret_cast<char*>(out), 2))
      return std::nullopt;
    return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  static bool Convert(iconv_t cd, const char* in, std::size_t inSize, char* out,
                      std::size_t outSize) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t inLeft = inSize, outLeft = outSize;
    return iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
           inLeft == 0 && outLeft == 0;
  }
  iconv_t decode_, encode_;
};

TEST(TextConversion, TheReferenceOfCharactersHeldTwiceIsTheSystemsCp950) {
  const Cp950 cp950;
  if (!cp950.Usable()) GTEST_SKIP() << "this system's iconv has no CP950";
  std::map<char32_t, std::vector<std::uint16_t>> codes;
  for (int lead = 0xA1; lead <= 0xF9; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail)
      if (trail <= 0x7E || trail >= 0xA1)
        if (const auto cp = cp950.Decode(static_cast<std::uint16_t>(lead << 8 | trail)))
          codes[*cp].push_back(static_cast<std::uint16_t>(lead << 8 | trail));
  std::vector<HeldTwice> fromIconv;
  for (const auto& [cp, cells] : codes) {
    if (cells.size() < 2) continue;
    const std::optional<std::uint16_t> own = cp950.Encode(cp);
    ASSERT_TRUE(own.has_value());
    fromIconv.push_back({cp, cells, *own});
  }
  const std::vector<HeldTwice> reference = ReferenceHeldTwice();
  ASSERT_EQ(reference.size(), fromIconv.size());
  for (std::size_t i = 0; i < reference.size(); ++i)
    EXPECT_EQ(reference[i], fromIconv[i])
        << "reference " << Describe(reference[i]) << ", iconv " << Describe(fromIconv[i]);
}
#endif

TEST(TextConversion, ACharacterBig5HoldsTwiceIsStoredAtTheCodePagesOwnCode) {
  const std::vector<HeldTwice> reference = ReferenceHeldTwice();
  for (const HeldTwice& held : reference) {
    SCOPED_TRACE(Describe(held));
    const std::uint16_t own = held.own;
    for (const std::uint16_t cell : held.cells) {
      SCOPED_TRACE(cell);
      const BytePair gbk = Big5PairToGbk(cell >> 8, cell & 0xFF);
      const BytePair back = GbkPairToBig5(gbk[0], gbk[1]);
      EXPECT_EQ(back[0] << 8 | back[1], own);
      const std::string stored = {static_cast<char>(cell >> 8), static_cast<char>(cell & 0xFF)};
      const std::string again = Utf8ToBig5(Big5ToUtf8(stored));
      EXPECT_EQ(Hex(again),
                Hex(std::string{static_cast<char>(own >> 8), static_cast<char>(own & 0xFF)}));
    }
  }
  // 十 and 卅 among them, and the box-drawing symbols.
  EXPECT_GE(reference.size(), 10u);
}

}  // namespace
}  // namespace savewright
