#include <gtest/gtest.h>

#include "scenario/document/TacticBits.h"

namespace scenwright {
namespace {

TEST(TacticBits, FlagKIsBitKModEightOfByteKDivEightAndTheTopBitIsDropped) {
  const std::array<std::uint8_t, 4> stored = {0x01, 0x80, 0x10, 0xC0};
  const TacticFlags flags = UnpackTacticFlags(stored);
  for (int k = 0; k < kTacticFlagCount; ++k)
    EXPECT_EQ(flags[k], k == 0 || k == 15 || k == 20 || k == 30) << k;
  // Bit 7 of the fourth byte is no tactic: packing writes it as 0.
  EXPECT_EQ(PackTacticFlags(flags), (std::array<std::uint8_t, 4>{0x01, 0x80, 0x10, 0x40}));

  TacticFlags all{};
  all.fill(true);
  EXPECT_EQ(PackTacticFlags(all), (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0x7F}));
}

}  // namespace
}  // namespace scenwright
