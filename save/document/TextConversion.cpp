#include "save/document/TextConversion.h"

#include <cstring>

#include "common/Gbk.h"

namespace savewright {
namespace {

inline BytePair Cell(const std::uint8_t* table, std::size_t cell) {
  return {table[2 * cell], table[2 * cell + 1]};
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
  if (i < n) result[i] = source[i];  // a lone last byte stays as it is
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
  if (lead < 0xA0 || lead == 0xFF) return kGbkWhiteSquare;
  const std::size_t row = static_cast<std::size_t>(lead - 0xA0) * kBig5Cells;
  if (trail >= 0x40 && trail <= 0x7E) return Cell(kBig5ToGbkTable, row + (trail - 0x40));
  if (trail >= 0xA1 && trail <= 0xFE) return Cell(kBig5ToGbkTable, row + (trail - 0xA1 + 63));
  return kGbkWhiteSquare;
}

BytePair GbkPairToBig5(std::uint8_t lead, std::uint8_t trail) {
  if (lead < 0x81 || lead == 0xFF || trail < 0x40 || trail == 0xFF) return kBig5WhiteSquare;
  return Cell(kGbkToBig5Table, static_cast<std::size_t>(lead - 0x81) * kGbkCells + (trail - 0x40));
}

char* Big5ToGbk(const char* source, char* result) {
  return WalkZeroTerminated<Big5PairToGbk>(source, result);
}
char* GbkToBig5(const char* source, char* result) {
  return WalkZeroTerminated<GbkPairToBig5>(source, result);
}

std::string Big5ToGbk(std::string_view big5) {
  return WalkString<Big5PairToGbk>(big5);
}
std::string GbkToBig5(std::string_view gbk) {
  return WalkString<GbkPairToBig5>(gbk);
}

std::string Big5ToUtf8(std::string_view big5) {
  return s9::GbkToUtf8(Big5ToGbk(big5));
}
std::string Utf8ToBig5(std::string_view utf8) {
  return GbkToBig5(s9::Utf8ToGbk(utf8));
}

}  // namespace savewright
