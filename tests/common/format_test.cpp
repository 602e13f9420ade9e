/*
 * Compares the formatter with fixed texts and with snprintf: strings are measured in GBK bytes,
 * while numbers must come out as the C library prints them.
 */
#include "common/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace s9 {
namespace {

TEST(Format, StringWidthAndPrecisionCountGbkBytes) {
  // Each of the two characters counts two bytes, so a width of 12 adds eight spaces. A precision
  // of 3 keeps one character, as half of the next is not output.
  EXPECT_EQ(Format("%-12s|", "曹操"), "曹操        |");
  EXPECT_EQ(Format("%6s|", "曹操"), "  曹操|");
  EXPECT_EQ(Format("%.3s|", "曹操"), "曹|");
  EXPECT_EQ(Format("%5.2s|", "曹操"), "   曹|");
  EXPECT_EQ(Format("%-*s|", 6, "刘备"), "刘备  |");
  // A negative width passed through the star means left alignment.
  EXPECT_EQ(Format("%*s|", -6, "刘备"), "刘备  |");
}

TEST(Format, OtherConversionsAreTheCLibrarys) {
  EXPECT_EQ(Format("%3d%6d", 7, -42), "  7   -42");
  EXPECT_EQ(Format("%.2d|%02X|%u|%c|%%", 7, 0xAB, 4000000000u, 'x'), "07|AB|4000000000|x|%");
  EXPECT_EQ(Format("%lld %ld %hd", 1234567890123LL, -5L, 3), "1234567890123 -5 3");
  // 2.25 is exact in binary, so this is a true tie and goes to the even digit.
  EXPECT_EQ(Format("%.1f", 2.25), "2.2");
  EXPECT_EQ(Format("%s%d", "[士兵", 5), "[士兵5");
  std::string longText(500, 'x');
  EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}

// The flag '-' overrides '0' in either order, and INT_MIN has no positive counterpart in an int.
TEST(Format, IntegersWithWidthAndFlagsMatchTheCLibrary) {
  const char* directives[] = {"%d",     "%i",     "%3d", "%-3d|", "%03d",
                              "%-03d|", "%0-5d|", "%1d", "%12d"};
  for (const char* directive : directives)
    for (int value : {0, 7, -7, 42, -42, 999, -1000, 123456, INT_MAX, INT_MIN}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, directive, value);
      EXPECT_EQ(Format(directive, value), expected) << directive << " " << value;
    }
  for (const char* directive : {"%u", "%6u", "%-4u|", "%04u"})
    for (unsigned value : {0u, 5u, 65535u, 4000000000u, UINT_MAX}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, directive, value);
      EXPECT_EQ(Format(directive, value), expected) << directive << " " << value;
    }
  EXPECT_EQ(Format("%*d|%-*d|%0*d", 4, -3, 4, 5, -4, 6), "  -3|5   |6   ");
}

}  // namespace
}  // namespace s9
