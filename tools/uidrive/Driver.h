#pragma once
// Runs a uidrive script line by line against one registered program.
//
// What it prints, in the order things happen:
//   box CAPTION | TEXT, beep, cancelled KIND      (from the desktop services)
//   {"name":...}                                  `print`, one line of JSON
//   peek WORDS = N, filebytes OFFSET = hh ...     `peek`, `filebytes`
//   refused LINE: REASON                          a line that could not run;
//                                                 it changed nothing
//   FAIL LINE: CTRL FIELD is X, expected Y        an `expect` that did not hold
//   ended                                         the program ended itself
// LINE is the script's line number, counting from 1, e.g.
// "refused 12: no control ListBoxXX". A line the driver cannot understand
// (unknown command, missing words, bad quoting) is refused the same way.
//
// `answer modal DIALOG ACTION...` writes the dialog's actions as further
// words, each with a fixed number of words after it: `type CONTROL TEXT`,
// `check CONTROL`, `uncheck CONTROL`, `click CONTROL`, `choose CONTROL ROW`,
// `press BUTTON`, `print CONTROL`; e.g. `answer modal 136 check 1201 press 1`.
// DIALOG `*` answers whichever dialog runs next.
//
// `expect CTRL FIELD JSON` takes JSON as the rest of the line, written as
// JSON is written (`expect Edit1 text "a b"`, `expect ListBox1 items ["x","y"]`).
// `enabled` and `visible` in print are what a person meets: the control and
// every container above it.
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/ScriptedServices.h"
#include "tools/uidrive/DrivenProgram.h"
#include "tools/uidrive/Registry.h"

namespace s9::ui {
class Dialog;
}

namespace uidrive {

class Driver {
 public:
  Driver(const Registry& registry, std::ostream& out);
  ~Driver();

  // Runs every line; returns the exit code (0: no refusal and no failure).
  int Run(std::istream& script);
  // Runs one line; returns false once the program has ended.
  bool RunLine(std::string_view text, int line);
  int ExitCode() const { return refused_ == 0 && failed_ == 0 ? 0 : 1; }
  // Forgets the queued answers and the counts, keeping the running program,
  // so an in-process driver can run the next script on the same windows.
  void Rewind();

  s9::ui::ScriptedServices& Services() { return services_; }
  // The running program, or nullptr before `start` (for in-process drivers such as the fuzzers).
  DrivenProgram* Program() const { return program_.get(); }

 private:
  using Words = std::vector<std::string>;
  using Resolver = std::function<s9::ui::Control*(const std::string&)>;

  Refusal Dispatch(const std::string& command, const Words& args, std::string_view text);

  // Commands about the program and the script (Driver.cpp).
  Refusal Start(const Words& args);
  Refusal Answer(const Words& args);
  Refusal Menu(const Words& args);
  Refusal Page(const Words& args);
  Refusal Close(const Words& args);
  Refusal Drop(const Words& args);
  Refusal Print(const Words& args);
  Refusal Expect(std::string_view text);
  Refusal Peek(const Words& args);
  Refusal Poke(const Words& args);
  Refusal Refill(const Words& args);
  Refusal NeedProgram() const;
  Resolver ProgramResolver();

  // What a person does (PersonActions.cpp).
  Refusal PersonAction(const std::string& command, const Words& args, const Resolver& resolve);

  // Files for setting up a case (FileCommands.cpp).
  Refusal FileBytes(const Words& args);
  Refusal Delete(const Words& args);
  Refusal Truncate(const Words& args);

  // `answer modal` (ModalAnswers.cpp).
  Refusal QueueModal(const Words& args);
  void RunModalActions(s9::ui::Dialog& dialog, const s9::ui::ScriptedServices::ModalAnswer& answer);

  void Refuse(int line, const std::string& reason);

  const Registry& registry_;
  std::ostream& out_;
  s9::ui::ScriptedServices services_;
  std::unique_ptr<DrivenProgram> program_;
  std::deque<int> modalLines_;
  int line_ = 0;
  int refused_ = 0;
  int failed_ = 0;
};

}  // namespace uidrive
