/*
 * Runs a script against one headless program. Run reads the lines, RunLine splits each and catches
 * what it throws, and Dispatch picks the handler, which acts on the program or queues answers in
 * the scripted services. A handler returns a reason when a line is refused and nullopt when it
 * ran; failed expectations are counted apart. The script goes on after both, until it runs out or
 * the program has ended. Most commands need an earlier `start`, which NeedProgram checks.
 */
#include "tools/uidrive/Driver.h"

#include <exception>

#include "common/ui/Controls.h"
#include "tools/uidrive/ControlJson.h"
#include "tools/uidrive/PersonActions.h"
#include "tools/uidrive/ScriptLine.h"

namespace uidrive {

using namespace s9::ui;

namespace {

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// FIELD of `expect`: a name, then any number of [N] indexes.
struct FieldPath {
  std::string name;
  std::vector<std::size_t> indexes;
};

// Splits "rows[2][0]" into the name "rows" and the indexes 2 and 0. Without a bracket, find gives
// npos, so the name is the whole word and the loop does not run.
std::optional<FieldPath> ParseField(const std::string& word) {
  FieldPath path;
  std::size_t i = word.find('[');
  path.name = word.substr(0, i);
  if (path.name.empty()) return std::nullopt;
  while (i < word.size()) {
    std::size_t close = word.find(']', i);
    // After a closing bracket only another index may follow, so "rows[1]x" is refused.
    if (word[i] != '[' || close == std::string::npos) return std::nullopt;
    int index;
    if (!ParseIndex(word.substr(i + 1, close - i - 1), index)) return std::nullopt;
    path.indexes.push_back(static_cast<std::size_t>(index));
    i = close + 1;
  }
  return path;
}

}  // namespace

Driver::Driver(const Registry& registry, std::ostream& out)
    : registry_(registry), out_(out), services_(out) {
  // The callback keeps this, so the driver must stay at one address while services_ can call it.
  services_.RunModalActions = [this](Dialog& dialog, const ScriptedServices::ModalAnswer& answer) {
    RunModalActions(dialog, answer);
  };
}

// The program goes before the services it was handed.
Driver::~Driver() {
  program_.reset();
}

int Driver::Run(std::istream& script) {
  std::string text;
  int line = 0;
  while (std::getline(script, text)) {
    // Counted before blank lines are skipped, so the numbers in messages match the script.
    ++line;
    // A UTF-8 byte order mark can only open the first line. The next step removes the CR of
    // Windows line ends, which getline leaves in place.
    if (line == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!RunLine(text, line)) break;
  }
  out_.flush();
  return ExitCode();
}

bool Driver::RunLine(std::string_view text, int line) {
  line_ = line;
  ScriptLine reader(text);
  if (reader.Empty()) return true;
  std::string error;
  auto words = SplitWords(text, &error);
  Refusal refusal;
  if (!words) {
    // `expect` reads its JSON raw, so only the words before it must split.
    ScriptLine head(text);
    auto command = head.Next();
    if (command && *command == "expect") {
      // The arguments come out empty here, which is enough because Expect splits the raw text
      // itself.
      words = std::vector<std::string>{*command};
    } else {
      Refuse(line, error);
      return true;
    }
  }
  const std::string command = (*words)[0];
  Words args(words->begin() + 1, words->end());
  try {
    // RefusedError does not derive from std::exception, so it needs its own handler. It counts as
    // a refusal, while other exceptions count as failures.
    refusal = Dispatch(command, args, text);
  } catch (const RefusedError& e) {
    refusal = e.reason;
  } catch (const std::exception& e) {
    out_ << "FAIL " << line << ": " << command << " threw: " << e.what() << "\n";
    ++failed_;
  }
  if (refusal) Refuse(line, *refusal);
  // Checked after each line that was run, refused or not, since the program may have ended before
  // the refusal.
  if (program_ && program_->Ended()) {
    out_ << "ended\n";
    return false;
  }
  return true;
}

// Clears queued answers and counters but leaves program_ alone, so a running program carries over
// and another `start` is still refused.
void Driver::Rewind() {
  services_.ClearAnswers();
  modalLines_.clear();
  line_ = refused_ = failed_ = 0;
}

void Driver::Refuse(int line, const std::string& reason) {
  out_ << "refused " << line << ": " << reason << "\n";
  ++refused_;
}

// Built-in names are tried first, then the actions of a person, then registered commands, so a
// registered command cannot replace a built-in one.
Refusal Driver::Dispatch(const std::string& command, const Words& args, std::string_view text) {
  if (command == "start") return Start(args);
  if (command == "answer") return Answer(args);
  if (command == "expect") return Expect(text);
  if (command == "filebytes") return FileBytes(args);
  if (command == "delete") return Delete(args);
  if (command == "truncate") return Truncate(args);
  if (command == "menu") return Menu(args);
  if (command == "page") return Page(args);
  if (command == "close") return Close(args);
  if (command == "drop") return Drop(args);
  if (command == "print") return Print(args);
  if (command == "peek") return Peek(args);
  if (command == "poke") return Poke(args);
  if (command == "refill") return Refill(args);
  if (IsPersonAction(command)) {
    if (auto r = NeedProgram()) return r;
    return RunPersonAction(command, args, ProgramResolver());
  }
  // Commands other parts of the tree add (fixtures...).
  std::size_t used = 0;
  // Registered names may have several words, so the command goes back in front for the lookup.
  // `used` returns how many words matched: if "fixture scenario" matches, used is 2 and the
  // handler gets what follows.
  Words all = args;
  all.insert(all.begin(), command);
  if (const CommandHandler* handler = registry_.FindCommand(all, used)) {
    CommandContext context{services_, out_, program_.get(), line_};
    return (*handler)(Words(all.begin() + used, all.end()), context);
  }
  return "unknown command " + command;
}

Refusal Driver::NeedProgram() const {
  if (!program_) return std::string("no program started");
  return std::nullopt;
}

// The returned function uses program_ without a check, so NeedProgram must have passed first.
Driver::Resolver Driver::ProgramResolver() {
  return [this](const std::string& name) { return program_->FindControl(name); };
}

Refusal Driver::Start(const Words& args) {
  if (program_) return std::string("a program is running already");
  if (args.empty()) return std::string("usage: start PROGRAM [WORDS...]");
  const ProgramFactory* factory = registry_.FindProgram(args[0]);
  if (!factory) return "no program " + args[0] + " (known: " + Join(registry_.ProgramNames()) + ")";
  // If the factory throws, program_ stays empty and a later `start` may try again.
  program_ = (*factory)(Words(args.begin() + 1, args.end()), services_);
  if (!program_) return "program " + args[0] + " did not start";
  return std::nullopt;
}

Refusal Driver::Answer(const Words& args) {
  // Tested before the word count, because `answer modal` is not held to two words.
  if (args.size() >= 1 && args[0] == "modal") return QueueModal(args);
  if (args.size() != 2) return std::string("usage: answer open|save|folder PATH | box yes|no");
  if (args[0] == "box") {
    if (args[1] != "yes" && args[1] != "no") return std::string("usage: answer box yes|no");
    services_.QueueMessageAnswer(args[1] == "yes" ? s9::ui::kIdYes : s9::ui::kIdNo);
    return std::nullopt;
  }
  if (args[0] == "open")
    services_.QueueOpen(args[1]);
  else if (args[0] == "save")
    services_.QueueSave(args[1]);
  else if (args[0] == "folder")
    services_.QueueFolder(args[1]);
  else
    return "unknown answer " + args[0];
  return std::nullopt;
}

Refusal Driver::Menu(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (args.size() != 1) return std::string("usage: menu ITEM");
  return program_->Menu(args[0]);
}

Refusal Driver::Page(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (args.size() != 1) return std::string("usage: page N");
  Control* tabs = program_->PageTabs();
  if (!tabs) return std::string("this program has no pages");
  // A person could not click a hidden or disabled tab, so the script may not either.
  if (!tabs->EffectivelyVisible()) return tabs->Name() + " is hidden";
  if (!tabs->EffectivelyEnabled()) return tabs->Name() + " is disabled";
  return ClickTab(*tabs, tabs->Name(), args[0]);
}

Refusal Driver::Close(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (!args.empty()) return std::string("usage: close");
  program_->Close();
  return std::nullopt;
}

Refusal Driver::Drop(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (args.size() != 1) return std::string("usage: drop PATH");
  return program_->Drop(args[0]);
}

Refusal Driver::Print(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (args.size() != 1) return std::string("usage: print CTRL");
  Control* control = program_->FindControl(args[0]);
  if (!control) return "no control " + args[0];
  out_ << DumpJson(DescribeControl(*control, args[0])) << "\n";
  return std::nullopt;
}

Refusal Driver::Expect(std::string_view text) {
  if (auto r = NeedProgram()) return r;
  ScriptLine reader(text);
  // Each Next moves the reader on one word, so Rest below is the JSON just as written, with its
  // own quotes and blanks.
  reader.Next();  // "expect"
  auto name = reader.Next();
  auto field = name ? reader.Next() : std::nullopt;
  // Comes before the usage check, so a word that cannot be read is reported with its own reason.
  if (!reader.Error().empty()) return reader.Error();
  std::string_view expectedText = reader.Rest();
  if (!name || !field || expectedText.empty()) return std::string("usage: expect CTRL FIELD JSON");
  auto path = ParseField(*field);
  if (!path) return "bad field " + *field;
  std::string error;
  auto expected = ParseJson(expectedText, &error);
  if (!expected) return "expected value is not JSON: " + error;
  Control* control = program_->FindControl(*name);
  if (!control) return "no control " + *name;

  // Built by the same function as the output of `print`, so what `print` shows can be expected
  // word for word.
  const Json whole = DescribeControl(*control, *name);
  const Json* actual = whole.contains(path->name) ? &whole[path->name] : nullptr;
  // Each index goes one array level down. A value that is no array, or an index past its end,
  // turns actual into null, and it stays null through the remaining indexes and is reported as
  // missing.
  for (std::size_t index : path->indexes)
    actual = actual && actual->is_array() && index < actual->size() ? &(*actual)[index] : nullptr;
  if (actual && SameJson(*actual, *expected)) return std::nullopt;
  out_ << "FAIL " << line_ << ": " << *name << " " << *field << " is "
       << (actual ? DumpJson(*actual) : std::string("missing")) << ", expected "
       << DumpJson(*expected) << "\n";
  ++failed_;
  // The line did run, so a mismatch counts as failed and not as refused.
  return std::nullopt;
}

Refusal Driver::Peek(const Words& args) {
  if (auto r = NeedProgram()) return r;
  std::int64_t value = 0;
  // A refused peek prints no value.
  if (auto r = program_->Peek(args, value)) return r;
  out_ << "peek " << Join(args) << " = " << value << "\n";
  return std::nullopt;
}

Refusal Driver::Poke(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (args.empty()) return std::string("usage: poke WHERE... VALUE");
  // The last word is the value and those before it the place. The check above keeps end() - 1
  // valid; a single word leaves an empty place for the program to judge.
  return program_->Poke(Words(args.begin(), args.end() - 1), args.back());
}

Refusal Driver::Refill(const Words& args) {
  if (auto r = NeedProgram()) return r;
  if (!args.empty()) return std::string("usage: refill");
  return program_->Refill();
}

}  // namespace uidrive
