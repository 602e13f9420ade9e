// What the Savewright adapter of uidrive refuses: names, commands and places
// that do not exist, and a border that cannot be dragged.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/save/shell/TempFolder.h"
#include "tools/uidrive/Driver.h"
#include "tools/uidrive/Registry.h"

namespace uidrive {
namespace {

TEST(SavewrightAdapter, RefusesWhatDoesNotExist) {
  // Scripts find programs by name in the shared registry, so this has to come before the first
  // driver runs.
  RegisterAllPrograms();
  savewright::testing::TempFolder start;
  start.Write("SAVEWRIGHT.INI", start.Path() + "\r\n");
  struct Case {
    std::string line, printed;
  };
  const Case cases[] = {
      {"print 131:9999", "refused 2: no control 131:9999\n"},
      {"print 136:1001", "refused 2: no control 136:1001\n"},
      // The host's own controls do not include those of its pages.
      {"print 129:1001", "refused 2: no control 129:1001\n"},
      {"menu 150", "refused 2: no command 150\n"},
      {"menu open", "refused 2: no command open\n"},
      // Undo and redo are greyed while there is nothing to take.
      {"menu 160", "refused 2: menu item 160 is disabled\n"},
      {"menu 161", "refused 2: menu item 161 is disabled\n"},
      {"peek force 50 0 1", "refused 2: force has no record 50\n"},
      {"peek header 1 0 1", "refused 2: header has no record 1\n"},
      {"peek unit 0 43 2", "refused 2: offset 43 is outside the record (44 bytes)\n"},
      {"peek city 0 0 5", "refused 2: width must be 1 to 4\n"},
      {"peek army 0 0 1", "refused 2: no area army\n"},
      {"poke force 0 0 1", "refused 2: usage: poke AREA RECORD OFFSET WIDTH VALUE\n"},
      {"resize 700 600", "refused 2: the main window has no sizing border\n"},
      {"peek force 50 money", "refused 2: force has no record 50\n"},
      {"peek army 0 money", "refused 2: no record kind army\n"},
      {"peek force 0 wealth", "refused 2: force has no field wealth\n"},
      {"peek officer 0 loyalty[50]", "refused 2: officer has no field loyalty[50]\n"},
      {"peek newtreasure 0 name", "refused 2: name is a text, not a number\n"},
      {"poke officer 0 personality 暴躁",
       "refused 2: value 暴躁 is neither a number nor a name of personality\n"},
      {"poke officer 0 wound 16", "refused 2: value 16 does not fit wound\n"},
      {"poke force 0 money -1", "refused 2: value -1 does not fit money\n"},
      {"poke officer 0 personality 冷静", ""},
      {"fixture save middle x.S9",
       "refused 2: usage: fixture save base|extended PATH [AREA RECORD "
       "OFFSET WIDTH VALUE | KIND RECORD FIELD VALUE]...\n"},
      {"fixture save base x.S9 city 3 morale",
       "refused 2: usage: fixture save base|extended PATH [AREA RECORD "
       "OFFSET WIDTH VALUE | KIND RECORD FIELD VALUE]...\n"},
      {"fixture faces", "refused 2: usage: fixture faces FOLDER [BASE [EXPANSION]]\n"},
      {"print 128:1001", ""},
      {"print 129:1000", ""},
  };
  for (const auto& c : cases) {
    // Each case has its own output, script and driver and starts the program again, so a poke that
    // passes does not carry its value into the next case.
    std::ostringstream out;
    std::istringstream in("start savewright " + start.Path() + "\n" + c.line + "\n");
    Driver driver(GlobalRegistry(), out);
    const int code = driver.Run(in);
    std::string printed = out.str();
    // The portraits' boxes come first; only the line's own outcome matters here.
    const std::size_t at = printed.find("refused");
    if (c.printed.empty()) {
      EXPECT_EQ(at, std::string::npos) << c.line << "\n" << printed;
      EXPECT_EQ(code, 0) << c.line;
    } else {
      // The comparison runs to the end of the output, so nothing may follow the refusal. Without a
      // refusal the whole output is compared, which puts it into the failure message.
      EXPECT_EQ(at == std::string::npos ? printed : printed.substr(at), c.printed) << c.line;
      EXPECT_EQ(code, 1) << c.line;
    }
  }
}

}  // namespace
}  // namespace uidrive
