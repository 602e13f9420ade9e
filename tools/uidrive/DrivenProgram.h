#pragma once
// Where a program plugs into uidrive. A program adapter builds one of the
// headless programs and answers the few questions the driver cannot answer
// generically: which control a script's name means, which tabs `page N`
// clicks, what a menu item does, and how peek and poke address its document.
// Everything a person does to a control the driver does itself, through the
// control's User... methods.
//
// Registration is explicit (RegisterAllPrograms in Programs.cpp): objects
// registering themselves at static initialisation would be dropped from a
// static library by the linker.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace s9::ui {
class Control;
class ScriptedServices;
}  // namespace s9::ui

namespace uidrive {

// Why a line was refused; nullopt when it ran.
using Refusal = std::optional<std::string>;

// Adapters and command handlers may also throw this from deep inside; the
// driver prints it as a refusal of the current line.
struct RefusedError {
  std::string reason;
};

class DrivenProgram {
 public:
  virtual ~DrivenProgram() = default;

  // The control a script's name means (Scenwright's "ListBoxWJ",
  // "AboutBox.Label1", "MapButton7"; Savewright's "131:1066"), or nullptr.
  virtual s9::ui::Control* FindControl(const std::string& name) = 0;
  // The page control or tab control whose tab N `page N` clicks, or nullptr.
  virtual s9::ui::Control* PageTabs() = 0;
  // The person chooses a menu item (or issues a command number).
  virtual Refusal Menu(const std::string& item) = 0;
  // `peek WORDS...`: reads the document where the words say (Scenwright:
  // OFFSET WIDTH; Savewright: AREA RECORD OFFSET WIDTH; both: KIND RECORD
  // FIELD) into `value`.
  virtual Refusal Peek(const std::vector<std::string>& words, std::int64_t& value) = 0;
  // `poke WORDS... VALUE`: the same place, written directly; the program
  // reads VALUE as its place takes it (a field also takes its value names).
  virtual Refusal Poke(const std::vector<std::string>& words, const std::string& value) = 0;
  // `refill`: the pages hear the document-loaded notification.
  virtual Refusal Refill() { return "this program has no refill"; }
  // `drop PATH`: the person drops a file on the main window, which opens it
  // as its open command opens a chosen file (also a file named at start).
  virtual Refusal Drop(const std::string&) { return "this program takes no dropped files"; }
  // The person closes the main window with the system close box.
  virtual void Close() = 0;
  // Whether the program has ended itself (exit, close, a fatal check).
  virtual bool Ended() const = 0;
};

// Builds a program from the words after `start NAME`; throws RefusedError
// when it cannot start.
using ProgramFactory = std::function<std::unique_ptr<DrivenProgram>(
    const std::vector<std::string>& words, s9::ui::ScriptedServices& services)>;

// What an extra command may use.
struct CommandContext {
  s9::ui::ScriptedServices& services;
  std::ostream& out;
  DrivenProgram* program;  // nullptr before `start`
  int line;                // the script line being run
};

// Runs an extra command on the words after its name.
using CommandHandler =
    std::function<Refusal(const std::vector<std::string>& words, CommandContext& context)>;

void RegisterProgram(std::string name, ProgramFactory factory);
// `words` is one word ("fixture") or several separated by single blanks
// ("fixture scenario"); the longest registered match of a line's leading
// words wins, and the handler gets the words after it.
void RegisterCommand(std::string words, CommandHandler handler);

// Every program and extra command uidrive knows (Programs.cpp). Safe to call
// more than once.
void RegisterAllPrograms();

// A number as scripts write them: decimal, or hexadecimal after "0x".
// Returns false for anything else (signs, blanks, overflow).
bool ParseScriptNumber(const std::string& word, std::uint64_t& value);

}  // namespace uidrive
