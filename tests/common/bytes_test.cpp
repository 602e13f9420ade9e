/*
 * Checks the byte order, sign handling and bounds checks of the buffer helpers.
 */
#include "common/Bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace s9 {
namespace {

TEST(Bytes, ReadsAndWritesLittleEndianAtOffsets) {
  Bytes b(8, 0);
  // 999999 is 0x0F423F, so the lowest byte, 3F, comes first.
  WriteU24(b, 1, 999999);
  EXPECT_EQ(b[1], 0x3F);
  EXPECT_EQ(b[2], 0x42);
  EXPECT_EQ(b[3], 0x0F);
  EXPECT_EQ(ReadU24(b, 1), 999999u);
  WriteI32(b, 4, -2);
  EXPECT_EQ(ReadI32(b, 4), -2);
  EXPECT_EQ(ReadU32(b, 4), 0xFFFFFFFEu);
  WriteU16(b, 0, 0xABCD);
  EXPECT_EQ(ReadU8(b, 0), 0xCD);
  EXPECT_EQ(ReadU16(b, 0), 0xABCD);
}

TEST(Bytes, AccessOutsideTheBufferThrows) {
  Bytes b(4, 0);
  EXPECT_THROW(ReadU32(b, 1), std::out_of_range);
  EXPECT_THROW(ReadU8(b, 4), std::out_of_range);
  EXPECT_THROW(WriteU16(b, 3, 1), std::out_of_range);
  // The largest offset plus 3 wraps round to 2, which a check that adds before comparing would let
  // through.
  EXPECT_THROW(ReadU24(b, static_cast<std::size_t>(-1)), std::out_of_range);
  EXPECT_NO_THROW(ReadU32(b, 0));
}

}  // namespace
}  // namespace s9
