#pragma once
// The desktop services of the Win32 front-end: MessageBoxW, MessageBeep, the
// common Open and Save dialogs, SHBrowseForFolderW, modal dialogs run by a
// message loop of their own, the hourglass, the clock and the current folder.
#include <functional>
#include <string>

#include "common/ui/DesktopServices.h"

namespace s9::win32gui {

class Renderer;

class Services : public ui::DesktopServices {
 public:
  explicit Services(Renderer& renderer) : renderer_(renderer) {}

  int MessageBox(const std::string& text, const std::string& caption, ui::MessageButtons buttons,
                 ui::MessageIcon icon) override;
  void Beep() override;
  std::optional<std::string> OpenFileDialog(const ui::FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const ui::FileDialogRequest& request) override;
  std::optional<std::string> BrowseFolder(const std::string& prompt) override;
  int RunModal(ui::Dialog& dialog) override;
  void SetBusy(bool busy) override;
  std::string TimeOfDay() override;
  std::string CurrentFolder() override;

  void SetDefaultFolder(std::string folder) { defaultFolder_ = std::move(folder); }
  void SetApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }

 private:
  std::optional<std::string> RunFileDialog(const ui::FileDialogRequest& request, bool save);

  Renderer& renderer_;
  std::string defaultFolder_;
  std::string applicationTitle_;
  int busy_ = 0;
};

// Runs the message loop until `done` holds (or the program quits): the
// accelerators of the renderer's windows and dialog keys are handled.
void RunMessagesUntil(Renderer& renderer, const std::function<bool()>& done);

}  // namespace s9::win32gui
