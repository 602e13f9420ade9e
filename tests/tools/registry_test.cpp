/*
 * Plugs a program and two commands into a Registry and runs a script over them, then tests how
 * script numbers are read. The Driver takes each line to a registered command or to the running
 * program and prints refusals and failures with the line's number. The callbacks record what they
 * were given, so the test can compare the printed text, the log and the start words after the run.
 */
#include "tools/uidrive/Registry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "common/ui/Controls.h"
#include "tools/uidrive/Driver.h"

namespace uidrive {
namespace {

// The smallest program an adapter can be: one form with one button.
class OneButton : public DrivenProgram {
 public:
  OneButton() {
    // The handler holds this, so the object must stay where it was built; the factory below makes
    // it on the heap.
    button_.OnClick = [this] { ++clicks; };
    form_.Show();
  }
  s9::ui::Control* FindControl(const std::string& name) override { return form_.FindControl(name); }
  s9::ui::Control* PageTabs() override { return nullptr; }
  Refusal Menu(const std::string& item) override { return "no menu item " + item; }
  Refusal Peek(const std::vector<std::string>&, std::int64_t& value) override {
    value = clicks;
    return std::nullopt;
  }
  Refusal Poke(const std::vector<std::string>&, const std::string&) override {
    throw std::runtime_error("poke broke");
  }
  void Close() override {}
  bool Ended() const override { return false; }
  int clicks = 0;

 private:
  // Declared before button_, which takes its address: members are built in this order and
  // destroyed in reverse.
  s9::ui::Form form_{"F", s9::ui::Toolkit::Vcl};
  s9::ui::Button button_{&form_, "B"};
};

TEST(Registry, ProgramsAndExtraCommandsPlugIn) {
  Registry registry;
  std::vector<std::string> startWords;
  registry.AddProgram("one",
                      [&](const std::vector<std::string>& words,
                          s9::ui::ScriptedServices&) -> std::unique_ptr<DrivenProgram> {
                        if (!words.empty() && words[0] == "bad")
                          throw RefusedError{"cannot start: bad"};
                        startWords = words;
                        return std::make_unique<OneButton>();
                      });
  std::vector<std::string> log;
  registry.AddCommand("fixture", [&](const std::vector<std::string>& words, CommandContext& c) {
    log.push_back("fixture/" + std::to_string(words.size()) + "@" + std::to_string(c.line) +
                  (c.program ? "+program" : ""));
    return Refusal();
  });
  registry.AddCommand("fixture save",
                      [&](const std::vector<std::string>& words, CommandContext& c) {
                        c.out << "made " << words.at(0) << "\n";
                        if (words.size() > 1) return Refusal("fixture save takes one path");
                        return Refusal();
                      });

  std::ostringstream out;
  Driver driver(registry, out);
  std::istringstream script(
      "fixture save D_Sav1.S9\n"
      "fixture faces dir x\n"
      "start one bad\n"
      "start one \"a b\" c\n"
      "click B\n"
      "peek anything\n"
      "fixture save p q\n"
      "poke 1 2\n");
  EXPECT_EQ(driver.Run(script), 1);
  EXPECT_EQ(out.str(),
            "made D_Sav1.S9\n"
            "refused 3: cannot start: bad\n"
            "peek anything = 1\n"
            "made p\n"
            "refused 7: fixture save takes one path\n"
            "FAIL 8: poke threw: poke broke\n");
  EXPECT_EQ(log, std::vector<std::string>{"fixture/3@2"});
  EXPECT_EQ(startWords, (std::vector<std::string>{"a b", "c"}));
}

TEST(Registry, ScriptNumbersAreDecimalOrHex) {
  std::uint64_t v = 0;
  EXPECT_TRUE(ParseScriptNumber("719714", v));
  EXPECT_EQ(v, 719714u);
  EXPECT_TRUE(ParseScriptNumber("0x1A", v));
  EXPECT_EQ(v, 26u);
  // The largest 64-bit value is read; the last bad text below is one more and must not wrap to 0.
  EXPECT_TRUE(ParseScriptNumber("18446744073709551615", v));
  for (const char* bad : {"", "0x", "-1", "+1", "1 ", "12a", "0x1G", "18446744073709551616"})
    EXPECT_FALSE(ParseScriptNumber(bad, v)) << bad;
}

}  // namespace
}  // namespace uidrive
