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
      {"fixture save middle x.S9",
       "refused 2: usage: fixture save base|extended PATH [AREA RECORD "
       "OFFSET WIDTH VALUE]...\n"},
      {"fixture faces", "refused 2: usage: fixture faces FOLDER [BASE [EXPANSION]]\n"},
      {"print 128:1001", ""},
      {"print 129:1000", ""},
  };
  for (const auto& c : cases) {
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
      EXPECT_EQ(at == std::string::npos ? printed : printed.substr(at), c.printed) << c.line;
      EXPECT_EQ(code, 1) << c.line;
    }
  }
}

}  // namespace
}  // namespace uidrive
