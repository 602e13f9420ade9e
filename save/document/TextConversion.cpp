#include "save/document/TextConversion.h"

#include <cstring>
#include <memory>

#include "common/Gbk.h"
#include "common/Utf8.h"

namespace savewright {
namespace {

// Cell positions by byte value, -1 outside the table, so that a pair costs
// two small lookups and no unpredictable branches.
template <int First, int Last, int SecondFirst = 0x100, int SecondLast = 0>
constexpr std::array<std::int16_t, 256> CellIndex() {
  std::array<std::int16_t, 256> index{};
  for (int b = 0; b < 256; ++b) {
    index[b] = b >= First && b <= Last               ? b - First
               : b >= SecondFirst && b <= SecondLast ? b - SecondFirst + (Last - First + 1)
                                                     : -1;
  }
  return index;
}
constexpr auto kBig5LeadRow = CellIndex<0xA0, 0xFE>();
constexpr auto kBig5TrailCell = CellIndex<0x40, 0x7E, 0xA1, 0xFE>();
constexpr auto kGbkLeadRow = CellIndex<0x81, 0xFE>();
constexpr auto kGbkTrailCell = CellIndex<0x40, 0xFE>();
static_assert(kBig5TrailCell[0xFE] == kBig5Cells - 1 && kGbkTrailCell[0xFE] == kGbkCells - 1);
static_assert(kBig5LeadRow[0xFE] == kBig5Rows - 1 && kGbkLeadRow[0xFE] == kGbkRows - 1);

inline BytePair Lookup(const std::uint8_t* table, std::size_t cellsPerRow, int row, int cell,
                       BytePair square) {
  const bool inside = (row | cell) >= 0;
  const std::size_t at = inside ? static_cast<std::size_t>(row) * cellsPerRow + cell : 0;
  const BytePair found = {table[2 * at], table[2 * at + 1]};
  return inside ? found : square;
}

inline BytePair Big5Pair(std::uint8_t lead, std::uint8_t trail) {
  return Lookup(kBig5ToGbkTable, kBig5Cells, kBig5LeadRow[lead], kBig5TrailCell[trail],
                kGbkWhiteSquare);
}
inline BytePair GbkPair(std::uint8_t lead, std::uint8_t trail) {
  return Lookup(kGbkToBig5Table, kGbkCells, kGbkLeadRow[lead], kGbkTrailCell[trail],
                kBig5WhiteSquare);
}

// One walk for both directions: ASCII and a lone last byte stay, any other
// byte takes the next one with it, whatever that is.
template <BytePair (*Pair)(std::uint8_t, std::uint8_t)>
void Walk(const std::uint8_t* source, std::size_t n, std::uint8_t* result) {
  std::size_t i = 0;
  while (i + 1 < n) {
    const std::uint8_t b = source[i];
    if (b < 0x80) {
      result[i++] = b;
      continue;
    }
    const BytePair p = Pair(b, source[i + 1]);
    result[i] = p[0];
    result[i + 1] = p[1];
    i += 2;
  }
  if (i < n) result[i] = source[i];
}

template <BytePair (*Pair)(std::uint8_t, std::uint8_t)>
std::string WalkString(std::string_view source) {
  std::string result(source.size(), '\0');
  Walk<Pair>(reinterpret_cast<const std::uint8_t*>(source.data()), source.size(),
             reinterpret_cast<std::uint8_t*>(result.data()));
  return result;
}

template <BytePair (*Pair)(std::uint8_t, std::uint8_t)>
char* WalkZeroTerminated(const char* source, char* result) {
  const std::size_t n = std::strlen(source);
  Walk<Pair>(reinterpret_cast<const std::uint8_t*>(source), n,
             reinterpret_cast<std::uint8_t*>(result));
  result[n] = '\0';
  return result;
}

}  // namespace

BytePair Big5PairToGbk(std::uint8_t lead, std::uint8_t trail) {
  return Big5Pair(lead, trail);
}
BytePair GbkPairToBig5(std::uint8_t lead, std::uint8_t trail) {
  return GbkPair(lead, trail);
}

char* Big5ToGbk(const char* source, char* result) {
  return WalkZeroTerminated<Big5Pair>(source, result);
}
char* GbkToBig5(const char* source, char* result) {
  return WalkZeroTerminated<GbkPair>(source, result);
}

std::string Big5ToGbk(std::string_view big5) {
  return WalkString<Big5Pair>(big5);
}
std::string GbkToBig5(std::string_view gbk) {
  return WalkString<GbkPair>(gbk);
}

namespace {

bool IsBig5Cell(std::uint8_t lead, std::uint8_t trail) {
  return kBig5LeadRow[lead] >= 0 && kBig5TrailCell[trail] >= 0;
}

std::uint16_t Code(BytePair p) {
  return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// For each BIG5 cell, a GBK pair the GBK -> BIG5 table turns into exactly
// that cell (0 where none does): the form a character is shown in when its
// table form would come back as another character (後 shows as 後, since
// 后 is stored as 后).
const std::array<std::uint16_t, kBig5Rows * kBig5Cells>& ReturningGbk() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::uint16_t, kBig5Rows * kBig5Cells>>();
    t->fill(0);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const BytePair big5 =
            GbkPair(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
        if (big5 == kBig5WhiteSquare || !IsBig5Cell(big5[0], big5[1])) continue;
        std::uint16_t& cell = (*t)[kBig5LeadRow[big5[0]] * kBig5Cells + kBig5TrailCell[big5[1]]];
        if (!cell) cell = static_cast<std::uint16_t>(lead << 8 | trail);
      }
    return t;
  }();
  return *table;
}

void AppendGbkPair(std::string& utf8, std::uint16_t gbk) {
  const char pair[2] = {static_cast<char>(gbk >> 8), static_cast<char>(gbk & 0xFF)};
  utf8 += s9::GbkToUtf8(std::string_view(pair, 2));
}

}  // namespace

std::string Big5ToUtf8(std::string_view big5) {
  std::string out;
  out.reserve(big5.size() * 3 / 2);
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(big5[i]); };
  for (std::size_t i = 0; i < big5.size();) {
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    if (i + 1 < big5.size() && IsBig5Cell(lead, byte(i + 1))) {
      const BytePair source = {lead, byte(i + 1)};
      const BytePair gbk = Big5Pair(source[0], source[1]);
      // The table's form when it comes back as this cell; else a form that
      // does; else, for a character BIG5 holds twice, the table's form (it is
      // stored back at the code page's own code for it).
      const BytePair back = GbkPair(gbk[0], gbk[1]);
      std::uint16_t shown = 0;
      if (back == source)
        shown = Code(gbk);
      else if (const std::uint16_t returning =
                   ReturningGbk()[kBig5LeadRow[lead] * kBig5Cells + kBig5TrailCell[source[1]]])
        shown = returning;
      else if (back != kBig5WhiteSquare && Big5Pair(back[0], back[1]) == gbk)
        shown = Code(gbk);
      if (shown) {
        AppendGbkPair(out, shown);
      } else {
        // No character (or one outside what comes back): both bytes as they
        // are, still one pair as the game reads them.
        s9::AppendEscapedByte(out, source[0]);
        if (source[1] < 0x80)
          out += static_cast<char>(source[1]);
        else
          s9::AppendEscapedByte(out, source[1]);
      }
      i += 2;
      continue;
    }
    // A lone last byte, or a lead before what is no trail (that byte stays
    // for itself).
    s9::AppendEscapedByte(out, lead);
    ++i;
  }
  return out;
}

std::string Utf8ToBig5(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const std::uint32_t cp = s9::NextCodePoint(utf8, pos);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    if (s9::IsEscapedByte(cp)) {
      out += static_cast<char>(cp - s9::kEscapedByteBase);
      continue;
    }
    const std::string gbk = s9::Utf8ToGbk(utf8.substr(start, pos - start));
    if (gbk.size() == 2) {
      const BytePair big5 =
          GbkPair(static_cast<std::uint8_t>(gbk[0]), static_cast<std::uint8_t>(gbk[1]));
      out += static_cast<char>(big5[0]);
      out += static_cast<char>(big5[1]);
    } else {
      out += '?';  // GBK lacks it, or has it as a single byte BIG5 has no pair for
    }
  }
  return out;
}

}  // namespace savewright
