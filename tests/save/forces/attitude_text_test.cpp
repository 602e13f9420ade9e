/*
 * Checks that an attitude line and the shorter attitude text match what the printf format gives,
 * for names narrower and wider than the 12-byte column and for values on both sides of each
 * multiple of 20 up to 80.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Format.h"
#include "save/pages/forces/AttitudeText.h"

namespace savewright {
namespace {

TEST(AttitudeLine, ReadsAsThePrintfLineWithTheNamePaddedInGbkBytes) {
  EXPECT_EQ(AttitudeLine("曹操", 85), "曹操        \t[信赖] 85");
  EXPECT_EQ(AttitudeText(0), "[险恶] 0");
  // The last name holds a zero byte, where c_str() ends, so the line must show 孙 alone, padded
  // with ten spaces.
  const std::string names[] = {"",
                               "Lu Bu",
                               "司马懿",
                               "诸葛亮诸葛亮",        // exactly 12 bytes
                               "诸葛亮诸葛亮诸葛亮",  // wider than the column
                               "abcdefghijklm",
                               std::string("孙\0权", 5)};
  const int values[] = {-5, 0, 19, 20, 39, 40, 59, 60, 79, 80, 100, 255};
  for (const std::string& name : names) {
    for (int value : values) {
      const std::string word(AttitudeWord(value));
      EXPECT_EQ(AttitudeLine(name, value),
                s9::Format("%-12s\t[%s] %d", name.c_str(), word.c_str(), value))
          << name << " " << value;
      EXPECT_EQ(AttitudeText(value), s9::Format("[%s] %d", word.c_str(), value));
    }
  }
}

}  // namespace
}  // namespace savewright
