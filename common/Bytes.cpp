/*
 * Builds the message for a failed bounds check from the offset, width and buffer size, and throws
 * it.
 */
#include "common/Bytes.h"

#include <stdexcept>
#include <string>

namespace s9 {

void ThrowOutOfRange(std::size_t size, std::size_t offset, std::size_t width) {
  throw std::out_of_range("byte access at " + std::to_string(offset) + " width " +
                          std::to_string(width) + " outside a buffer of " + std::to_string(size));
}

}  // namespace s9
