/*
 * Stands in for the desktop by answering each dialog from the front of its queue. File and folder
 * dialogs count as cancelled when their queue is empty, and the requests are kept for later
 * inspection. RunModal hands a matching answer to RunModalActions and makes sure a dialog still
 * running afterwards is cancelled.
 */
#include "common/ui/ScriptedServices.h"

#include "common/ui/Form.h"

namespace s9::ui {

int ScriptedServices::MessageBox(const std::string& text, const std::string& caption,
                                 MessageButtons buttons, MessageIcon) {
  log_ << "box " << caption << " | " << text << "\n";
  const bool question = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
  // Returns before the queue is touched, so a plain message does not use up an answer meant for a
  // question.
  if (!question) return kIdOk;
  // A question nobody answered is answered No: the cautious choice.
  if (messageAnswers_.empty()) return kIdNo;
  const int answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

void ScriptedServices::Beep() {
  log_ << "beep\n";
}

std::optional<std::string> ScriptedServices::OpenFileDialog(const FileDialogRequest& request) {
  lastRequest_ = request;
  if (opens_.empty()) {
    log_ << "cancelled open\n";
    return std::nullopt;
  }
  std::string path = std::move(opens_.front());
  opens_.pop_front();
  return path;
}

std::optional<std::string> ScriptedServices::SaveFileDialog(const FileDialogRequest& request) {
  lastRequest_ = request;
  if (saves_.empty()) {
    log_ << "cancelled save\n";
    return std::nullopt;
  }
  std::string path = std::move(saves_.front());
  saves_.pop_front();
  return path;
}

std::optional<std::string> ScriptedServices::BrowseFolder(const std::string& prompt) {
  lastPrompt_ = prompt;
  if (folders_.empty()) {
    log_ << "cancelled folder\n";
    return std::nullopt;
  }
  std::string path = std::move(folders_.front());
  folders_.pop_front();
  return path;
}

int ScriptedServices::RunModal(Dialog& dialog) {
  dialog.BeginModal();
  // Only the front answer is looked at: one queued for another dialog stays there, and this dialog
  // is cancelled.
  if (!modals_.empty() &&
      (modals_.front().dialog == dialog.Name() || modals_.front().dialog == kAnyDialog)) {
    ModalAnswer answer = std::move(modals_.front());
    // Removed before the actions run, so a dialog opened by them meets the next answer.
    modals_.pop_front();
    if (RunModalActions) RunModalActions(dialog, answer);
  } else {
    log_ << "cancelled modal " << dialog.Name() << "\n";
  }
  // A dialog its actions did not end is closed as a person closes it.
  if (dialog.Running()) {
    // The handler hears the cancel first; EndDialog follows whatever it did.
    if (dialog.OnCommand) dialog.OnCommand(kIdCancel);
    dialog.EndDialog(kIdCancel);
  }
  return dialog.Result();
}

}  // namespace s9::ui
