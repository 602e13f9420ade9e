#include "save/document/Substitution.h"

#include <cstring>

namespace savewright {
namespace {

// The substitution is arithmetic: plain = rotl(stored ^ 0x9E, 3) * 45 and
// stored = rotr(plain * 165, 3) ^ 0x9E (165 * 45 = 1 mod 256), both mod 256.
// That lets a whole block of bytes be substituted at once in vector
// registers, where a table lookup goes one byte at a time. The tables remain
// the definition; the tests hold the two in agreement for every byte.
constexpr std::uint8_t kKey = 0x9E, kFactor = 45, kInverseFactor = 165;

constexpr std::uint8_t DecodeByte(std::uint8_t stored) {
  const std::uint8_t x = stored ^ kKey;
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>((x << 3) | (x >> 5)) * kFactor);
}
constexpr std::uint8_t EncodeByte(std::uint8_t plain) {
  const std::uint8_t x = static_cast<std::uint8_t>(plain * kInverseFactor);
  return static_cast<std::uint8_t>((x >> 3) | (x << 5)) ^ kKey;
}
static_assert(DecodeByte(kStoredFill) == 0 && EncodeByte(0) == kStoredFill);

// 32 bytes as sixteen 16-bit lanes: byte-wise shifts and products are built
// from lane-wise ones by masking what crosses between a lane's two bytes.
typedef std::uint16_t Lanes __attribute__((vector_size(32)));
constexpr std::size_t kBlock = sizeof(Lanes);

// Builds with a vector unit wider than the baseline's get a second version,
// chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
#define WRIGHT_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define WRIGHT_WIDE_CLONES
#endif

WRIGHT_WIDE_CLONES void DecodeBlocks(const std::uint8_t* from, std::uint8_t* to, std::size_t n) {
  for (std::size_t i = 0; i < n; i += kBlock) {
    Lanes x;
    std::memcpy(&x, from + i, kBlock);
    x ^= 0x9E9E;
    x = ((x << 3) & 0xF8F8) | ((x >> 5) & 0x0707);
    x = ((x * kFactor) & 0x00FF) | (((x & 0xFF00) * kFactor) & 0xFF00);
    std::memcpy(to + i, &x, kBlock);
  }
}

WRIGHT_WIDE_CLONES void EncodeBlocks(const std::uint8_t* from, std::uint8_t* to, std::size_t n) {
  for (std::size_t i = 0; i < n; i += kBlock) {
    Lanes x;
    std::memcpy(&x, from + i, kBlock);
    x = ((x * kInverseFactor) & 0x00FF) | (((x & 0xFF00) * kInverseFactor) & 0xFF00);
    x = ((x >> 3) & 0x1F1F) | ((x << 5) & 0xE0E0);
    x ^= 0x9E9E;
    std::memcpy(to + i, &x, kBlock);
  }
}

}  // namespace

std::size_t DecodeCopy(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
  const std::size_t whole = count - count % kBlock;
  DecodeBlocks(from, to, whole);
  for (std::size_t i = whole; i < count; ++i) to[i] = DecodeByte(from[i]);
  return count;
}

std::size_t EncodeCopy(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
  const std::size_t whole = count - count % kBlock;
  EncodeBlocks(from, to, whole);
  for (std::size_t i = whole; i < count; ++i) to[i] = EncodeByte(from[i]);
  return count;
}

std::size_t Decode(std::uint8_t* bytes, std::size_t count) {
  return DecodeCopy(bytes, bytes, count);
}

std::size_t Encode(std::uint8_t* bytes, std::size_t count) {
  return EncodeCopy(bytes, bytes, count);
}

}  // namespace savewright
