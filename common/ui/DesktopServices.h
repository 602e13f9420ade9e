#pragma once
// Everything a page asks of the desktop: message boxes, the beep, file
// dialogs, the folder browser, modal dialogs, the busy cursor, the clock and
// the current folder. The Qt front-end and the scripted one for tests and
// uidrive implement it.
#include <optional>
#include <string>

namespace s9::ui {

class Dialog;

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// Button numbers as Win32 returns them.
constexpr int kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7;

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Label (*.ext)|*.ext|..." pairs
  std::string defaultExtension;
  std::string initialFolder;
  std::string initialName;
  bool overwritePrompt = false;
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Returns the number of the button pressed.
  virtual int MessageBox(const std::string& text, const std::string& caption,
                         MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None) = 0;
  virtual void Beep() = 0;
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> BrowseFolder(const std::string& prompt) = 0;
  // Runs `dialog` modally until it ends; returns its result.
  virtual int RunModal(Dialog& dialog) = 0;
  virtual void SetBusy(bool busy) = 0;
  // The time of day in the system's format.
  virtual std::string TimeOfDay() = 0;
  virtual std::string CurrentFolder() = 0;
};

// Shows the hourglass for the life of the object.
class BusyCursor {
 public:
  explicit BusyCursor(DesktopServices& services) : services_(services) { services_.SetBusy(true); }
  ~BusyCursor() { services_.SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  DesktopServices& services_;
};

}  // namespace s9::ui
