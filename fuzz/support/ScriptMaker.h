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

// The same, only the controls a person can reach: the walk skips hidden
// and disabled branches, so it costs what the page on show holds.
std::vector<NamedControl> ListReachable(s9::ui::Control& root,
                                        const std::function<std::string(s9::ui::Control&)>& nameOf);

class ScriptMaker {
 public:
  using NameOf = std::function<std::string(s9::ui::Control&)>;
  explicit ScriptMaker(FuzzInput& input) : input_(input) {}

  // One action on one of the named controls below `root`, mostly on one a
  // person can reach; empty when there is none. Labels, pictures and panels
  // come up now and then, or as often as the others with `everyKind` (a
  // window whose labels and pictures have handlers).
  std::string PersonLine(s9::ui::Control& root, const NameOf& nameOf, bool everyKind = false);
  // Controls whose action costs many others' (a reload that refills every
  // page) come up one time in eight as often.
  void SetCostly(std::function<bool(const NamedControl&)> costly) { costly_ = std::move(costly); }
  // Whether the last PersonLine acted on a hidden or disabled control.
  bool LastOutOfReach() const { return lastOutOfReach_; }
  // Actions inside a running modal dialog, as `answer modal` words take
  // them (type, check, uncheck, click, choose), on its own controls by bare name.
  std::vector<std::vector<std::string>> DialogActions(s9::ui::Control& dialog);
  // A text to type: numbers of every size and sign, Chinese, symbols, raw bytes.
  std::string Text();
  // A row below `count`, sometimes just past it.
  int Row(int count);

  FuzzInput& Input() { return input_; }

 private:
  std::string ActionFor(const NamedControl& target);

  FuzzInput& input_;
  std::function<bool(const NamedControl&)> costly_;
  bool lastOutOfReach_ = false;
  // Where the last reachable control acted on sits; only compared, never
  // followed (the program may have been started again since).
  const s9::ui::Control* lastParent_ = nullptr;
  // The controls the last action could reach, sorted, likewise only compared.
  std::vector<const s9::ui::Control*> shownBefore_;
};

// Words joined into a line, each quoted as a script must write it.
std::string Line(const std::vector<std::string>& words);

}  // namespace fuzz
