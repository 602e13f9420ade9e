/*
 * Checks both directions between numbers and text: reading a signed number from an edit control,
 * and writing one padded to a width. The reading cases are compared as unsigned 32-bit values, so
 * that wrapped results can be written down exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/Format.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {
namespace {

TEST(ControlNumber, ReadsAsAtoiAndKeepsTheLowBitsOfLongNumbers) {
  s9::ui::Form form{"F", s9::ui::Toolkit::Win32};
  s9::ui::Edit edit{&form, "E"};
  struct Case {
    const char* text;
    std::uint32_t low32;
  };
  // "- 5" gives 0 because the blank ends the number before a digit comes; 4294967297 is 2^32 + 1,
  // so 1 is left.
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"  -12abc", static_cast<std::uint32_t>(-12)},
      {"+7", 7},
      {"\t 300", 300},
      {"- 5", 0},
      {"12 34", 12},
      {"-2147483648", 0x80000000u},
      {"4294967296", 0},  // 2^32
      {"4294967297", 1},
      // 10^20 modulo 2^32, exact however long the number
      {"100000000000000000000", 1661992960u},
  };
  for (const Case& c : cases) {
    edit.SetText(c.text);
    EXPECT_EQ(static_cast<std::uint32_t>(GetControlNumber(edit)), c.low32) << c.text;
  }
}

TEST(NumberText, WritesAsPrintfDoesOverWhatTheStringHeld) {
  const std::int32_t values[] = {0, 7, -7, 10, 99, -10, 100, 123456, INT32_MAX, INT32_MIN};
  // One string serves all the calls, so each must replace the whole of the last result.
  std::string text = "a text long enough to hold storage of its own";
  for (int width : {0, 1, 2, 3, 12}) {
    for (std::int32_t value : values) {
      WriteNumberText(text, value, width);
      EXPECT_EQ(text, s9::Format("%*d", width, value)) << width << " " << value;
    }
  }
  // Literal results, independent of Format: the width is a minimum, so "-3" fills 2 exactly and
  // "3" gets one blank.
  WriteNumberText(text, -3, 2);
  EXPECT_EQ(text, "-3");
  WriteNumberText(text, 3, 2);
  EXPECT_EQ(text, " 3");
}

}  // namespace
}  // namespace savewright
