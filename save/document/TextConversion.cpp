#include "save/document/TextConversion.h"

#include <cstring>

#include "common/Gbk.h"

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

std::string Big5ToUtf8(std::string_view big5) {
  return s9::GbkToUtf8(Big5ToGbk(big5));
}
std::string Utf8ToBig5(std::string_view utf8) {
  return GbkToBig5(s9::Utf8ToGbk(utf8));
}

}  // namespace savewright
