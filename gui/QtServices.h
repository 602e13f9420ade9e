#pragma once
// The desktop services of the Qt front-end: message boxes, the beep, file
// dialogs and the folder browser, modal dialogs rendered as dialog boxes, the
// hourglass, the clock and the current folder.
#include <QString>
#include <functional>

#include "common/ui/DesktopServices.h"

class QFileDialog;
class QWidget;

namespace s9::gui {

class Renderer;

// The least width of a message box whose title bar shows `caption` whole.
int MessageBoxWidthForCaption(const QString& caption);

class QtServices : public ui::DesktopServices {
 public:
  explicit QtServices(Renderer& renderer);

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

  // The folder a file dialog opens in when the request names none.
  void SetDefaultFolder(QString folder) { defaultFolder_ = std::move(folder); }
  // The title of message boxes without a caption.
  void SetApplicationTitle(QString title) { applicationTitle_ = std::move(title); }
  // Qt's own dialogs instead of the platform's (for tests that drive them).
  void SetUseQtDialogs(bool use) { useQtDialogs_ = use; }

 private:
  std::optional<std::string> RunFileDialog(const ui::FileDialogRequest& request, bool save);
  QWidget* Owner() const;

  Renderer& renderer_;
  QString defaultFolder_;
  QString applicationTitle_;
  int busy_ = 0;
  bool useQtDialogs_ = false;
};

}  // namespace s9::gui
