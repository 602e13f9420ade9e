#include "save/document/Substitution.h"

namespace savewright {

std::size_t Decode(std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes[i] = kDecodeTable[bytes[i]];
  return count;
}

std::size_t Encode(std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes[i] = kEncodeTable[bytes[i]];
  return count;
}

}  // namespace savewright
