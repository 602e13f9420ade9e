/*
 * Runs short scripts through the uidrive Driver and compares the printed text and the exit code. A
 * refused command prints "refused" and a wrong expectation prints "FAIL", each with its script
 * line counted from 1, while a command that succeeds here prints nothing. The script goes on after
 * either, and the code is 1 if one occurred. Most tests go through RunScript; the exit code test
 * also calls UidriveMain, which adds code 2.
 */
#include "tools/uidrive/Driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/uidrive/Registry.h"
#include "tools/uidrive/Uidrive.h"

namespace uidrive {
namespace {

struct Outcome {
  std::string out;
  int code;
};

Outcome RunScript(const std::string& script) {
  RegisterAllPrograms();
  std::ostringstream out;
  std::istringstream in(script);
  Driver driver(GlobalRegistry(), out);
  // Run comes before the return because a braced list is evaluated left to right: with the call
  // inside it, out.str() would be read while still empty.
  int code = driver.Run(in);
  return {out.str(), code};
}

TEST(Driver, RefusesWhatAPersonCannotDoAndChangesNothing) {
  struct Case {
    const char* line;
    const char* printed;
  };
  const Case cases[] = {
      {"click Nope", "refused 2: no control Nope\n"},
      {"click ButtonOff", "refused 2: ButtonOff is disabled\n"},
      {"click ButtonHidden", "refused 2: ButtonHidden is hidden\n"},
      // The second tab sheet is not the active one.
      {"click Sheet2Button", "refused 2: Sheet2Button is hidden\n"},
      {"click ListBox1 3", "refused 2: row 3 out of range (0..2)\n"},
      {"click ListBox1 -1", "refused 2: row -1 is not a number\n"},
      {"click ListBox1", "refused 2: click ListBox1 needs a row\n"},
      {"click Button1 0", "refused 2: Button1 takes no row\n"},
      {"choose ListBox1 0", "refused 2: choose needs a combo box; ListBox1 is a listbox\n"},
      {"type Button1 x", "refused 2: type needs an edit; Button1 is a button\n"},
      {"focus Label1", "refused 2: Label1 cannot take the focus\n"},
      {"uncheck RadioButton1", ""},  // unchecked already: nothing to do
      {"release TrackBar1 11", "refused 2: position 11 out of range (0..10)\n"},
      {"edit StringGrid1 0 1 x", "refused 2: cell 0 1 is a heading\n"},
      {"colclick ListView1 2", "refused 2: column 2 out of range (0..1)\n"},
      {"select ListView1 0 5", "refused 2: row 5 out of range (0..2)\n"},
      {"updown UpDown1 sideways", "refused 2: usage: updown CTRL up|down\n"},
      {"page 2", "refused 2: tab 2 out of range (0..1)\n"},
      {"frobnicate", "refused 2: unknown command frobnicate\n"},
      {"type Edit1 \"open", "refused 2: unclosed quote at column 12\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Outcome r = RunScript(std::string("start testform\n") + c.line + "\nexpect Log text \"\"\n");
    EXPECT_EQ(r.out, c.printed);
    EXPECT_EQ(r.code, *c.printed ? 1 : 0);
  }
}

TEST(Driver, ExpectComparesFieldsAndIndexesAsJson) {
  Outcome r = RunScript(
      "start testform\n"
      "expect ListView1 rows[1][1] \"乙\"\n"
      "expect ListView1 data [100, 200, 300]\n"
      "expect StringGrid1 cells[0][2] \"y\"\n"
      "expect SpinEdit1 value 5\n"
      "expect ListBox1 items[1] \"one\"\n"
      "expect ListBox1 items[7] \"one\"\n"
      "expect ListBox1 colour 1\n"
      "expect ListBox1 index 3 4\n");
  EXPECT_EQ(r.out,
            "FAIL 6: ListBox1 items[1] is \"two\", expected \"one\"\n"
            "FAIL 7: ListBox1 items[7] is missing, expected \"one\"\n"
            "FAIL 8: ListBox1 colour is missing, expected 1\n"
            "refused 9: expected value is not JSON: unexpected text after the value at offset 2\n");
  EXPECT_EQ(r.code, 1);
}

TEST(Driver, ModalActionsAreRefusedOnTheAnswersLine) {
  Outcome r = RunScript(
      "start testform\n"
      "answer modal 300 type 99 x check 11 press 1 uncheck 11\n"
      "answer modal 300 press 7\n"
      "answer modal 300 wave 1\n"
      "answer modal 300 type 10\n"
      "menu modal\n"
      "menu modal\n"
      "expect Log text \"300.ok text=start check=1 modal=1 modal=2\"\n");
  EXPECT_EQ(r.out,
            "refused 4: unknown dialog action wave\n"
            "refused 5: type needs 2 word(s) after it\n"
            "refused 2: no control 99\n"
            "refused 2: dialog 300 ended before uncheck\n"
            "refused 3: no button 7\n");
  EXPECT_EQ(r.code, 1);
}

TEST(Driver, NothingButAnswersAndFilesRunBeforeStart) {
  Outcome r = RunScript("answer open x\nclick Button1\nprint Button1\nstart nothing\n");
  EXPECT_EQ(r.out.substr(0, r.out.find("(known:")),
            "refused 2: no program started\n"
            "refused 3: no program started\n"
            "refused 4: no program nothing ");
  EXPECT_NE(r.out.find("testform"), std::string::npos);
  EXPECT_EQ(r.code, 1);
}

TEST(Driver, AProgramThatEndsEndsTheScript) {
  Outcome r = RunScript("start testform\nmenu exit\nclick Nope\n");
  EXPECT_EQ(r.out, "ended\n");
  EXPECT_EQ(r.code, 0);
  r = RunScript("start testform\nclose\nclick Nope\n");
  EXPECT_EQ(r.out, "ended\n");
}

TEST(Driver, ExitCodes) {
  std::istringstream in("start testform\nexpect Button1 enabled true\n");
  std::ostringstream out, err;
  // "-" reads the script from the given stream. The next two calls return 2 because there is no
  // script to run: one path cannot be opened, the other call names none.
  EXPECT_EQ(UidriveMain({"-"}, in, out, err), 0);
  EXPECT_EQ(UidriveMain({"/nonexistent/script.uid"}, in, out, err), 2);
  EXPECT_EQ(UidriveMain({}, in, out, err), 2);
  EXPECT_EQ(RunScript("start testform\nexpect Button1 enabled false\n").code, 1);
  EXPECT_EQ(RunScript("start testform\nclick Nope\n").code, 1);
  // Blank lines, comments and Windows line ends are no commands.
  EXPECT_EQ(RunScript("\xEF\xBB\xBFstart testform\r\n\r\n   # note\r\nclick Button1\r\n").out, "");
}

// Scenwright's Edit menu items go by name and are refused while greyed.
TEST(Driver, RefusesUndoAndRedoWhileThereIsNothingToTake) {
  for (const char* item : {"Undo1", "Redo1"}) {
    // The third line opens the menu heading itself and prints nothing, so the refusal concerns the
    // greyed item alone.
    const Outcome o = RunScript(std::string("start scenwright\nmenu ") + item + "\nmenu Edit1\n");
    EXPECT_EQ(o.out, std::string("refused 2: menu item ") + item + " is disabled\n");
    EXPECT_EQ(o.code, 1);
  }
}

}  // namespace
}  // namespace uidrive
