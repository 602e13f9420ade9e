#include "common/Format.h"

#include <gtest/gtest.h>

namespace s9 {
namespace {

TEST(Format, StringWidthAndPrecisionCountGbkBytes) {
  EXPECT_EQ(Format("%-12s|", "曹操"), "曹操        |");
  EXPECT_EQ(Format("%6s|", "曹操"), "  曹操|");
  EXPECT_EQ(Format("%.3s|", "曹操"), "曹|");
  EXPECT_EQ(Format("%5.2s|", "曹操"), "   曹|");
  EXPECT_EQ(Format("%-*s|", 6, "刘备"), "刘备  |");
  EXPECT_EQ(Format("%*s|", -6, "刘备"), "刘备  |");
}

TEST(Format, OtherConversionsAreTheCLibrarys) {
  EXPECT_EQ(Format("%3d%6d", 7, -42), "  7   -42");
  EXPECT_EQ(Format("%.2d|%02X|%u|%c|%%", 7, 0xAB, 4000000000u, 'x'), "07|AB|4000000000|x|%");
  EXPECT_EQ(Format("%lld %ld %hd", 1234567890123LL, -5L, 3), "1234567890123 -5 3");
  EXPECT_EQ(Format("%.1f", 2.25), "2.2");
  EXPECT_EQ(Format("%s%d", "[士兵", 5), "[士兵5");
  std::string longText(500, 'x');
  EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}

}  // namespace
}  // namespace s9
