#include "common/ui/SpinEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Button.h"
#include "common/ui/Form.h"

namespace s9::ui {
namespace {

struct SpinFixture {
  Form form{"F", Toolkit::Vcl};
  SpinEdit spin{&form, "Se"};
  Button other{&form, "Other"};
  std::vector<std::string> changes;
  SpinFixture() {
    spin.SetRange(1, 50);
    spin.OnChange = [this] { changes.push_back(spin.Text()); };
  }
};

TEST(SpinEdit, ValueReadsTheTextClampedToTheRange) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"12", 12}, {"50", 50}, {"51", 50}, {"99999999999", 50}, {"0", 1},
      {"-7", 1},  {"", 1},    {"abc", 1}, {"12abc", 1},        {"+3", 3},
  };
  SpinFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.spin.SetText(c.text);
    EXPECT_EQ(f.spin.Value(), c.value);
  }
  // A range whose ends are equal does not limit the value.
  f.spin.SetRange(0, 0);
  f.spin.SetText("1234");
  EXPECT_EQ(f.spin.Value(), 1234);
}

TEST(SpinEdit, SetValueClampsAndChangesTheTextRaisingOnChange) {
  SpinFixture f;
  f.spin.SetValue(70);
  EXPECT_EQ(f.spin.Text(), "50");
  f.spin.SetValue(-3);
  EXPECT_EQ(f.spin.Text(), "1");
  f.spin.SetValue(1);  // the same text: VCL raises nothing
  EXPECT_EQ(f.changes, (std::vector<std::string>{"50", "1"}));
}

TEST(SpinEdit, LeavingTheBoxCorrectsANumberOutsideTheRange) {
  SpinFixture f;
  f.spin.UserType("79");
  EXPECT_EQ(f.spin.Text(), "79");  // not while the person is still typing
  f.other.UserClick();
  EXPECT_EQ(f.spin.Text(), "50");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"7", "79", "50"}));

  // A number inside the range and an emptied box stay as typed.
  f.changes.clear();
  f.spin.UserType("8");
  f.other.UserClick();
  f.spin.UserType("");
  f.other.UserClick();
  EXPECT_EQ(f.spin.Text(), "");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"8", ""}));
}

TEST(SpinEdit, TakesDigitsOnlyAndAMinusSignOnlyBelowZero) {
  SpinFixture f;
  f.spin.UserType("1a-2.3");
  EXPECT_EQ(f.spin.Text(), "123");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"1", "12", "123"}));
  f.spin.SetRange(-10, 10);
  f.spin.UserType("-5");
  EXPECT_EQ(f.spin.Text(), "-5");
  EXPECT_EQ(f.spin.Value(), -5);
}

TEST(SpinEdit, TypingPastTheMaximumLengthIsRefusedKeyByKey) {
  SpinFixture f;
  f.spin.SetRange(0, 99999);
  f.spin.SetMaxLength(3);
  f.spin.UserType("12345");
  EXPECT_EQ(f.spin.Text(), "123");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"1", "12", "123"}));
}

TEST(SpinEdit, ArrowsStepWithinTheRangeAfterTakingTheFocus) {
  SpinFixture f;
  f.spin.SetValue(49);
  f.changes.clear();
  f.spin.UserUp();
  EXPECT_TRUE(f.spin.Focused());
  f.spin.UserUp();  // at the maximum: the text stays, nothing is raised
  EXPECT_EQ(f.changes, (std::vector<std::string>{"50"}));
  f.spin.SetText("junk");
  f.spin.UserDown();  // a text that is no number reads as the minimum
  EXPECT_EQ(f.spin.Text(), "1");
}

}  // namespace
}  // namespace s9::ui
