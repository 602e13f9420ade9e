// The block-wise substitution against the tables that define it: every byte
// value, every tail length and alignment, in place and into another buffer.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "save/document/Substitution.h"

namespace savewright {
namespace {

TEST(SubstitutionBlocks, AgreeWithTheTablesForEveryByteLengthAndAlignment) {
  std::mt19937 random(11);
  std::vector<std::uint8_t> source(512 + 64);
  std::iota(source.begin(), source.begin() + 256, 0);  // every value, in the block part
  for (std::size_t i = 256; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(random());
  for (std::size_t offset : {0, 1, 7, 31}) {
    for (std::size_t count : {0, 1, 31, 32, 33, 63, 64, 256, 511}) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << " count " << count);
      const std::uint8_t* from = source.data() + offset;
      std::vector<std::uint8_t> decoded(count + 1, 0xAA), encoded(count + 1, 0xAA);
      EXPECT_EQ(DecodeCopy(from, decoded.data(), count), count);
      EXPECT_EQ(EncodeCopy(from, encoded.data(), count), count);
      for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(decoded[i], kDecodeTable[from[i]]) << i;
        ASSERT_EQ(encoded[i], kEncodeTable[from[i]]) << i;
      }
      EXPECT_EQ(decoded[count], 0xAA);  // nothing past the end
      EXPECT_EQ(encoded[count], 0xAA);

      std::vector<std::uint8_t> inPlace(from, from + count);
      Decode(inPlace.data(), count);
      EXPECT_EQ(inPlace, std::vector<std::uint8_t>(decoded.begin(), decoded.begin() + count));
      Encode(inPlace.data(), count);
      EXPECT_EQ(inPlace, std::vector<std::uint8_t>(from, from + count));
    }
  }
}

}  // namespace
}  // namespace savewright
