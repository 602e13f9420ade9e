#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
}  // namespace savewright
