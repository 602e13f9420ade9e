// What the Scenwright adapter of uidrive refuses when a script names a field:
// kinds, fields, records and value names that do not exist, each with a
// message that says which.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/save/shell/TempFolder.h"
#include "tools/uidrive/Driver.h"
#include "tools/uidrive/Registry.h"

namespace uidrive {
namespace {

// One script line and what it must print, counted from the first "refused" on. The line number
// within that text depends on how many opening lines the test passes to Check.
struct Case {
  std::string line, printed;
};

// Runs `line` after the opening lines; "" means it must pass.
void Check(const std::string& opening, const Case& c) {
  std::ostringstream out;
  std::istringstream in(opening + c.line + "\n");
  Driver driver(GlobalRegistry(), out);
  const int code = driver.Run(in);
  const std::string printed = out.str();
  // Output from the opening lines is skipped unless one of them is refused. Then its lower line
  // number shows up in the comparison and fails the case.
  const std::size_t at = printed.find("refused");
  if (c.printed.empty()) {
    EXPECT_EQ(at, std::string::npos) << c.line << "\n" << printed;
    EXPECT_EQ(code, 0) << c.line;
  } else {
    EXPECT_EQ(at == std::string::npos ? printed : printed.substr(at), c.printed) << c.line;
    EXPECT_EQ(code, 1) << c.line;
  }
}

TEST(ScenwrightAdapter, RefusesNamedFieldsThatDoNotExist) {
  RegisterAllPrograms();
  savewright::testing::TempFolder folder;
  const std::string file = folder.File("D_Sce001.s9");
  // Four lines, so the line under test is the fifth. The answer comes before the menu command, so
  // that the file name is waiting when Open1 asks for it.
  const std::string opening =
      "fixture scenario " + file + "\nstart scenwright\nanswer open " + file + "\nmenu Open1\n";
  // The value names are looked up per field: 赤兔 is refused for a treasure's kind, although 许昌
  // passes as a location. 256 is one more than a byte holds. The last three cases must pass, which
  // shows that the opening did open the file.
  const Case cases[] = {
      {"peek army 0 leadership", "refused 5: no record kind army\n"},
      {"poke army 0 leadership 5", "refused 5: no record kind army\n"},
      {"peek officer 0 charm", "refused 5: officer has no field charm\n"},
      {"poke city 0 morale 5", "refused 5: city has no field morale\n"},
      {"peek officer 800 leadership", "refused 5: officer has no record 800\n"},
      {"poke force 50 gold 1", "refused 5: force has no record 50\n"},
      {"peek header 1 age_limit", "refused 5: header has no record 1\n"},
      {"peek force 0 friendship[50]", "refused 5: force has no field friendship[50]\n"},
      {"peek force 0 gold[1]", "refused 5: force has no field gold[1]\n"},
      {"poke officer 0 personality 暴躁",
       "refused 5: value 暴躁 is neither a number nor a name of personality\n"},
      {"poke force 0 country 漢",
       "refused 5: value 漢 is neither a number nor a name of country\n"},
      {"poke district 0 building 城市",
       "refused 5: value 城市 is neither a number nor a name of building\n"},
      // A name of another field's values is no name of this one's.
      {"poke treasure 0 kind 赤兔",
       "refused 5: value 赤兔 is neither a number nor a name of kind\n"},
      {"poke officer 0 leadership 256", "refused 5: value 256 does not fit leadership\n"},
      {"poke city 0 population -1", "refused 5: value -1 does not fit population\n"},
      {"peek officer 0 leadership extra", "refused 5: usage: KIND RECORD FIELD\n"},
      {"poke force 0 country 晉", ""},
      {"poke district 136 building 箭楼", ""},
      {"poke treasure 99 location 许昌", ""},
  };
  // The opening runs again for each case and writes the scenario anew, so a poke that passes
  // leaves nothing behind for the next one.
  for (const Case& c : cases) Check(opening, c);
}

// A fixture's named setting takes the field's value names as a poke does,
// and only the field's own.
TEST(ScenwrightAdapter, FixtureSettingsTakeTheFieldsValueNames) {
  RegisterAllPrograms();
  savewright::testing::TempFolder folder;
  // Ends in a blank because the cases append their settings directly. A setting is three words,
  // field, record and value, and the last case gives two of them in one line.
  const std::string fixture = "fixture scenario " + folder.File("D_Sce001.s9") + " ";
  const Case cases[] = {
      {fixture + "officer.personality 3 暴躁",
       "refused 1: value 暴躁 is neither a number nor a name of officer.personality\n"},
      {fixture + "treasure.kind 0 赤兔",
       "refused 1: value 赤兔 is neither a number nor a name of treasure.kind\n"},
      {fixture + "officer.leadership 0 x",
       "refused 1: value x is neither a number nor a name of officer.leadership\n"},
      {fixture + "officer.charm 0 5", "refused 1: no field officer.charm 0\n"},
      {fixture + "officer.personality 3 冷静 force.country 2 无", ""},
  };
  for (const Case& c : cases) Check("", c);
}

TEST(ScenwrightAdapter, NamedFieldsNeedAnOpenScenario) {
  RegisterAllPrograms();
  // The field itself exists, as the first test shows by getting as far as its value check, so the
  // lack of a document is what refuses the line.
  Check("start scenwright\n", {"peek officer 0 leadership", "refused 2: no document is open\n"});
}

}  // namespace
}  // namespace uidrive
