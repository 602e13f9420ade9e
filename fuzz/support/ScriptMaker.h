#pragma once
// Makes the lines of a uidrive script from fuzz bytes: a random person's
// actions on the controls a program shows now, each action one that fits the
// control's kind, with rows, positions and texts mostly in range and now and
// then beyond it.
#include <functional>
#include <string>
#include <vector>

#include "common/ui/Control.h"
#include "fuzz/support/FuzzInput.h"

namespace fuzz {

struct NamedControl {
  std::string name;  // as a script names it
  s9::ui::Control* control;
};

// Every control below `root` that `nameOf` gives a name ("" leaves a
// control out, though not its children), depth first.
std::vector<NamedControl> ListControls(s9::ui::Control& root,
                                       const std::function<std::string(s9::ui::Control&)>& nameOf);

class ScriptMaker {
 public:
  explicit ScriptMaker(FuzzInput& input) : input_(input) {}

  // One action on one of `controls`, mostly on one a person can reach; empty
  // when there is none.
  std::string PersonLine(const std::vector<NamedControl>& controls);
  // A text to type: numbers of every size and sign, Chinese, symbols, raw bytes.
  std::string Text();
  // A row below `count`, sometimes just past it.
  int Row(int count);

  FuzzInput& Input() { return input_; }

 private:
  std::string ActionFor(const NamedControl& target);

  FuzzInput& input_;
};

// Words joined into a line, each quoted as a script must write it.
std::string Line(const std::vector<std::string>& words);

}  // namespace fuzz
