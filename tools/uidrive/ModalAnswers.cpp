// `answer modal DIALOG ACTION...`: the actions are queued with the answer and
// run on the dialog's own controls, by bare name, once the dialog is running.
#include <map>

#include "common/ui/Controls.h"
#include "tools/uidrive/ControlJson.h"
#include "tools/uidrive/Driver.h"
#include "tools/uidrive/PersonActions.h"

namespace uidrive {

using namespace s9::ui;

namespace {

// Words each action takes after its own, so that a line can hold many.
const std::map<std::string, std::size_t>& ActionWords() {
  static const std::map<std::string, std::size_t> words = {
      {"type", 2},   {"check", 1}, {"uncheck", 1}, {"click", 1},
      {"choose", 2}, {"press", 1}, {"print", 1},
  };
  return words;
}

// A button press reaches a Win32 dialog as WM_COMMAND with the button's number;
// a VCL button's own OnClick does the work itself. Without a button of that
// name only OK and Cancel can be pressed, as Enter and Escape press them.
Refusal Press(Dialog& dialog, const std::string& name) {
  Control* found = dialog.FindControl(name);
  auto* button = found && found->GetKind() == Kind::Button ? static_cast<Button*>(found) : nullptr;
  int number = 0;
  bool numbered = ParseIndex(name, number);
  if (!button && !(numbered && (number == kIdOk || number == kIdCancel)))
    return "no button " + name;
  if (button) {
    if (!button->EffectivelyVisible()) return name + " is hidden";
    if (!button->EffectivelyEnabled()) return name + " is disabled";
    button->UserClick();
    if (button->OnClick) return std::nullopt;
    if (button->CommandId() != 0) number = button->CommandId(), numbered = true;
    if (!numbered) return std::nullopt;  // a button that does nothing
  }
  if (dialog.OnCommand)
    dialog.OnCommand(number);
  else if (number == kIdOk || number == kIdCancel)
    dialog.EndDialog(number);
  return std::nullopt;
}

}  // namespace

Refusal Driver::QueueModal(const Words& args) {
  // args: "modal" DIALOG ACTION...
  if (args.size() < 2) return std::string("usage: answer modal DIALOG ACTION...");
  ScriptedServices::ModalAnswer answer;
  answer.dialog = args[1];
  for (std::size_t i = 2; i < args.size();) {
    auto it = ActionWords().find(args[i]);
    if (it == ActionWords().end()) return "unknown dialog action " + args[i];
    if (i + it->second >= args.size())
      return args[i] + " needs " + std::to_string(it->second) + " word(s) after it";
    answer.actions.emplace_back(args.begin() + i, args.begin() + i + 1 + it->second);
    i += 1 + it->second;
  }
  services_.QueueModal(std::move(answer));
  modalLines_.push_back(line_);
  return std::nullopt;
}

void Driver::RunModalActions(Dialog& dialog, const ScriptedServices::ModalAnswer& answer) {
  int line = line_;
  if (!modalLines_.empty()) {
    line = modalLines_.front();
    modalLines_.pop_front();
  }
  ControlResolver resolve = [&dialog](const std::string& name) { return dialog.FindControl(name); };
  for (const auto& action : answer.actions) {
    // An action that ended the dialog leaves the rest with nothing to act on.
    if (!dialog.Running()) {
      Refuse(line, "dialog " + answer.dialog + " ended before " + action[0]);
      return;
    }
    const std::string& command = action[0];
    Words args(action.begin() + 1, action.end());
    Refusal refusal;
    if (command == "press") {
      refusal = Press(dialog, args[0]);
    } else if (command == "print") {
      if (Control* control = dialog.FindControl(args[0]))
        out_ << DumpJson(DescribeControl(*control, args[0])) << "\n";
      else
        refusal = "no control " + args[0] + " in dialog " + answer.dialog;
    } else {
      refusal = RunPersonAction(command, args, resolve);
    }
    if (refusal) Refuse(line, *refusal);
  }
}

}  // namespace uidrive
