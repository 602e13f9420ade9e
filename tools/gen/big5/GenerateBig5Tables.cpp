// Writes the two pair tables of the save's text conversion as C++ source:
// BIG5 -> GBK (rows 0xA0-0xFE, 157 cells) and GBK -> BIG5 (rows 0x81-0xFE, 191
// cells). Characters come from the system's iconv (CP950 for standard BIG5,
// BIG5-HKSCS for the extension cells, CP936 for GBK), the traditional to
// simplified correspondence from OpenCC's t2s conversion. The build uses the
// committed output and needs neither.
//   GenerateBig5Tables BIG5_TO_GBK.cpp GBK_TO_BIG5.cpp
//
// The rules:
//   BIG5 -> GBK: the character's simplified form if GBK has it, else the
//   character itself if GBK has it, else the GBK white square.
//   GBK -> BIG5: the character itself if standard BIG5 has it, else the
//   traditional character of the lowest standard BIG5 code whose simplified
//   form it is, else the BIG5 white square. A character BIG5 holds twice (十
//   at A451 and A2CC) takes the code CP950's own encoder gives it, the one
//   the game's texts use, so an unchanged text is written back as it was.
//   Extension cells are never a target: the game's BIG5 text is standard BIG5.
#include <iconv.h>
#include <opencc.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pair = std::uint16_t;  // lead << 8 | trail
constexpr Pair kGbkSquare = 0xA1F5;
constexpr Pair kBig5Square = 0xA1BC;

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      std::cerr << "iconv_open " << to << " <- " << from << " failed\n";
      std::exit(1);
    }
  }
  ~Iconv() { iconv_close(cd_); }
  std::optional<std::string> Convert(const std::string& bytes) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char out[64];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
      return std::nullopt;
    // Flush a stateful encoder.
    if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
      return std::nullopt;
    return std::string(out, sizeof out - outLeft);
  }

 private:
  iconv_t cd_;
};

bool IsPrivateUse(char32_t cp) {
  return (cp >= 0xE000 && cp <= 0xF8FF) || cp >= 0xF0000;
}

std::string PairBytes(Pair p) {
  return {static_cast<char>(p >> 8), static_cast<char>(p & 0xFF)};
}

// The one code point a pair stands for, or nullopt (undefined, private use,
// or a sequence of several code points).
std::optional<char32_t> DecodePair(const Iconv& toUtf32, Pair p) {
  auto out = toUtf32.Convert(PairBytes(p));
  if (!out || out->size() != 4) return std::nullopt;
  char32_t cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>((*out)[i]);
  if (cp < 0x80 || IsPrivateUse(cp)) return std::nullopt;
  return cp;
}

// The double-byte code of a code point, or nullopt when the code page lacks
// it or gives it a single byte.
std::optional<Pair> EncodePair(const Iconv& fromUtf32, char32_t cp) {
  std::string in(4, '\0');
  for (int i = 0; i < 4; ++i) in[i] = static_cast<char>((cp >> (8 * i)) & 0xFF);
  auto out = fromUtf32.Convert(in);
  if (!out || out->size() != 2) return std::nullopt;
  return static_cast<Pair>(static_cast<unsigned char>((*out)[0]) << 8 |
                           static_cast<unsigned char>((*out)[1]));
}

std::string Utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Decodes UTF-8 holding exactly one code point.
std::optional<char32_t> SingleCodePoint(const std::string& s) {
  if (s.empty()) return std::nullopt;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  std::size_t n = b(0) < 0x80 ? 1 : b(0) < 0xE0 ? 2 : b(0) < 0xF0 ? 3 : 4;
  if (s.size() != n) return std::nullopt;
  char32_t cp = n == 1 ? b(0) : n == 2 ? (b(0) & 0x1F) : n == 3 ? (b(0) & 0x0F) : (b(0) & 0x07);
  for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (b(i) & 0x3F);
  return cp;
}

class Simplifier {
 public:
  Simplifier() : od_(opencc_open("t2s.json")) {
    if (od_ == reinterpret_cast<opencc_t>(-1)) {
      std::cerr << "opencc_open t2s.json: " << opencc_error() << "\n";
      std::exit(1);
    }
  }
  ~Simplifier() { opencc_close(od_); }
  // The simplified form of one character, when it is one character.
  std::optional<char32_t> Simplify(char32_t cp) const {
    const std::string in = Utf8(cp);
    char* out = opencc_convert_utf8(od_, in.data(), in.size());
    if (!out) return std::nullopt;
    std::string result(out);
    opencc_convert_utf8_free(out);
    return SingleCodePoint(result);
  }

 private:
  opencc_t od_;
};

// The trail bytes of the BIG5 table's 157 cells.
std::vector<std::uint8_t> Big5Trails() {
  std::vector<std::uint8_t> trails;
  for (int t = 0x40; t <= 0x7E; ++t) trails.push_back(static_cast<std::uint8_t>(t));
  for (int t = 0xA1; t <= 0xFE; ++t) trails.push_back(static_cast<std::uint8_t>(t));
  return trails;
}

// Cells outside standard BIG5 that the table also fills: lead 0xA0, the end
// of row 0xF9 and the leads 0xFA-0xFE.
bool IsExtensionCell(Pair p) {
  const int lead = p >> 8, trail = p & 0xFF;
  return lead == 0xA0 || lead >= 0xFA || (lead == 0xF9 && trail >= 0xD6);
}

// The code of a character standard BIG5 has: CP950's own encoding of it, or
// its lowest code where the encoder gives no double-byte code.
Pair StandardCode(const Iconv& toCp950, const std::map<char32_t, Pair>& lowest, char32_t cp) {
  return EncodePair(toCp950, cp).value_or(lowest.at(cp));
}

bool WriteTable(const std::string& path, const char* name, const char* shape,
                const std::vector<Pair>& cells, int rowLength, int firstLead) {
  std::ofstream out(path, std::ios::binary);
  out << "// Generated by tools/gen/big5 (make regen-big5) from the system's iconv\n"
         "// (CP950, BIG5-HKSCS, CP936) and OpenCC's t2s conversion. Do not edit.\n"
         "// Each cell holds the two bytes of the target character, lead byte first.\n"
         "// clang-format off\n"
         "#include \"save/document/TextConversion.h\"\n\n"
         "namespace savewright {\n\n"
      << "const std::uint8_t " << name << "[" << shape << "] = {\n";
  char buf[16];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % rowLength == 0) {
      std::snprintf(buf, sizeof buf, "0x%02X", firstLead + static_cast<int>(i / rowLength));
      out << "// lead " << buf << "\n";
    }
    std::snprintf(buf, sizeof buf, "0x%02X,0x%02X,", cells[i] >> 8, cells[i] & 0xFF);
    out << buf;
    if (i % 12 == 11 || i % rowLength == static_cast<std::size_t>(rowLength - 1)) out << "\n";
  }
  out << "};\n\n}  // namespace savewright\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: GenerateBig5Tables BIG5_TO_GBK.cpp GBK_TO_BIG5.cpp\n";
    return 2;
  }
  const Iconv cp950ToUtf32("UTF-32LE", "CP950");
  const Iconv hkscsToUtf32("UTF-32LE", "BIG5-HKSCS");
  const Iconv gbkToUtf32("UTF-32LE", "CP936");
  const Iconv utf32ToGbk("CP936", "UTF-32LE");
  const Iconv utf32ToCp950("CP950", "UTF-32LE");
  const Simplifier simplifier;

  // BIG5 -> GBK, and the standard BIG5 characters for the other direction.
  std::map<char32_t, Pair> big5Code;          // character -> lowest standard code
  std::map<char32_t, char32_t> big5Simplify;  // simplified form -> traditional character
  std::vector<Pair> big5ToGbk;
  int filled = 0, extension = 0;
  for (int lead = 0xA0; lead <= 0xFE; ++lead) {
    for (std::uint8_t trail : Big5Trails()) {
      const Pair p = static_cast<Pair>(lead << 8 | trail);
      std::optional<char32_t> cp = DecodePair(cp950ToUtf32, p);
      const bool standard = cp.has_value();
      if (!cp && IsExtensionCell(p)) {
        cp = DecodePair(hkscsToUtf32, p);
        if (cp) ++extension;
      }
      Pair cell = kGbkSquare;
      if (cp) {
        const std::optional<char32_t> simple = simplifier.Simplify(*cp);
        std::optional<Pair> gbk;
        if (simple) gbk = EncodePair(utf32ToGbk, *simple);
        if (!gbk) gbk = EncodePair(utf32ToGbk, *cp);
        if (gbk) {
          cell = *gbk;
          ++filled;
        }
        if (standard) {
          big5Code.emplace(*cp, p);  // emplace keeps the first, i.e. lowest, code
          if (simple) big5Simplify.emplace(*simple, *cp);
        }
      }
      big5ToGbk.push_back(cell);
    }
  }

  std::vector<Pair> gbkToBig5;
  int reverse = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const Pair p = static_cast<Pair>(lead << 8 | trail);
      Pair cell = kBig5Square;
      if (const std::optional<char32_t> cp = DecodePair(gbkToUtf32, p)) {
        std::optional<char32_t> traditional;
        if (big5Code.count(*cp)) {
          traditional = *cp;
        } else if (auto jt = big5Simplify.find(*cp); jt != big5Simplify.end()) {
          traditional = jt->second;
        }
        if (traditional) cell = StandardCode(utf32ToCp950, big5Code, *traditional);
      }
      if (cell != kBig5Square) ++reverse;
      gbkToBig5.push_back(cell);
    }
  }

  if (!WriteTable(argv[1], "kBig5ToGbkTable", "kBig5Rows * kBig5Cells * 2", big5ToGbk, 157, 0xA0) ||
      !WriteTable(argv[2], "kGbkToBig5Table", "kGbkRows * kGbkCells * 2", gbkToBig5, 191, 0x81)) {
    std::cerr << "cannot write the tables\n";
    return 1;
  }
  std::cerr << "BIG5 -> GBK: " << filled << " cells with a counterpart (" << extension
            << " extension characters); GBK -> BIG5: " << reverse << "\n";
  return 0;
}
