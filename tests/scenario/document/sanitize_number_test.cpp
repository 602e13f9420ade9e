/*
 * Runs SanitizeNumber over a table of inputs: empty text or text with a non-digit gives "0",
 * values above 60000 are cut to "60000", and leading zeros survive unless the cut replaces the
 * text.
 */
#include "scenario/document/SanitizeNumber.h"

#include <gtest/gtest.h>

namespace scenwright {
namespace {

TEST(SanitizeNumber, KeepsPlainNumbersAndReplacesTheRest) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", "0"},
      {"12a", "0"},
      {"-5", "0"},
      {" 5", "0"},
      {"60000", "60000"},
      {"60001", "60000"},
      {"99999999999999", "60000"},
      {"0500", "0500"},
      {"007", "007"},
      {"0000060001", "60000"},
      {"000000000000", "000000000000"},
      {"59999", "59999"},
      {"1.5", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeNumber(c.in), c.out) << "input \"" << c.in << '"';
}

}  // namespace
}  // namespace scenwright
