#pragma once
// Desktop services for tests and uidrive: dialogs are answered from queues,
// and everything shown is written to a log the way uidrive prints it
// ("box CAPTION | TEXT", "beep", "cancelled KIND").
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/ui/DesktopServices.h"

namespace s9::ui {

class ScriptedServices : public DesktopServices {
 public:
  explicit ScriptedServices(std::ostream& log) : log_(log) {}

  void QueueOpen(std::string path) { opens_.push_back(std::move(path)); }
  void QueueSave(std::string path) { saves_.push_back(std::move(path)); }
  void QueueFolder(std::string path) { folders_.push_back(std::move(path)); }
  // A queued modal answer: the dialog's name (kAnyDialog: whichever dialog
  // runs next) and what to do inside it.
  struct ModalAnswer {
    std::string dialog;
    std::vector<std::vector<std::string>> actions;
  };
  static constexpr const char* kAnyDialog = "*";
  void QueueModal(ModalAnswer answer) { modals_.push_back(std::move(answer)); }
  // Runs an answer's actions on the dialog's own controls (uidrive supplies it).
  std::function<void(Dialog&, const ModalAnswer&)> RunModalActions;
  // Answers for the next message boxes that ask (Yes/No...), in turn; a
  // question with none queued is answered No, and boxes that only tell take none.
  void QueueMessageAnswer(int button) { messageAnswers_.push_back(button); }

  // Forgets every queued answer (a fuzzer starts its next case on the same program).
  void ClearAnswers() {
    opens_.clear();
    saves_.clear();
    folders_.clear();
    modals_.clear();
    messageAnswers_.clear();
  }

  void SetCurrentFolder(std::string folder) { currentFolder_ = std::move(folder); }
  void SetTimeOfDay(std::string time) { time_ = std::move(time); }

  int MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override;
  void Beep() override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> BrowseFolder(const std::string& prompt) override;
  int RunModal(Dialog& dialog) override;
  void SetBusy(bool busy) override { busy_ = busy; }
  bool Busy() const { return busy_; }
  std::string TimeOfDay() override { return time_; }
  std::string CurrentFolder() override { return currentFolder_; }

  // What the last file dialog was asked to show (for checking titles and filters).
  const FileDialogRequest& LastFileRequest() const { return lastRequest_; }
  const std::string& LastFolderPrompt() const { return lastPrompt_; }

 private:
  std::ostream& log_;
  std::deque<std::string> opens_, saves_, folders_;
  std::deque<ModalAnswer> modals_;
  std::deque<int> messageAnswers_;
  FileDialogRequest lastRequest_;
  std::string lastPrompt_;
  std::string currentFolder_ = ".";
  std::string time_ = "12:00:00";
  bool busy_ = false;
};

}  // namespace s9::ui
