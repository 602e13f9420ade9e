#pragma once
// Savewright's main window: title, menu 109, the commands that open and save
// a save file, the about box, the settings file of the start folder, and the
// page host that fills the client area. Created as the program starts;
// destroyed (writing the settings) by "退出(&X)" or the close box.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/SaveBackups.h"
#include "common/UndoHistory.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "common/ui/Menu.h"
#include "save/document/SaveDocument.h"
#include "save/shell/PageFrame.h"
#include "save/shell/PageHost.h"
#include "save/shell/Settings.h"

namespace savewright {

// Outer size of the main window at start, title bar and menu included.
inline constexpr int kMainWindowWidth = 609;
inline constexpr int kMainWindowHeight = 592;
// What the frame, the title bar and the menu bar take from the outer size.
inline constexpr int kNonClientWidth = 2 * 3;
inline constexpr int kNonClientHeight = 2 * 3 + 19 + 19;

class MainWindow : public PageFrame, private s9::ui::ActionRecorder {
 public:
  // Creates the pages of the host, in tab order.
  using PageMaker = std::function<void(PageHost& host)>;

  // The window's creation: the start folder is the desktop's current folder;
  // the settings file is read there (the folder browser asks for the game
  // folder when it gives none); then the page host and its pages are made.
  MainWindow(s9::ui::DesktopServices& services, const PageMaker& makePages);
  ~MainWindow() override;

  s9::ui::Form& Window() { return window_; }
  PageHost& Host() { return *host_; }
  SaveDocument& Document() { return document_; }
  const FolderSettings& Folders() const { return folders_; }
  const s9::UndoHistory& History() const { return history_; }
  const s9::ui::FileDialogRequest& OpenRequest() const { return openRequest_; }
  int OuterWidth() const { return outerWidth_; }
  int OuterHeight() const { return outerHeight_; }

  // WM_COMMAND from the menu, the accelerators or a message; false for a
  // command the window does not know.
  bool Command(int command);
  // Loads `path` as the open command does once its dialog is answered: for
  // a file named on the command line or dropped on the window.
  void OpenPath(const std::string& path);
  // The window is destroyed (exit, close box): the settings file is written.
  void Destroy();
  bool Ended() const { return ended_; }

  // PageFrame
  void ResizeMainWindow(int width, int height) override;
  const std::string& StartFolder() const override { return startFolder_; }
  const std::string& GameFolder() const override { return folders_.gameFolder; }
  const std::string& SaveFolder() const override { return folders_.saveFolder; }

 private:
  void BuildMenu();
  // The command itself; a menu item's click is already the person's action.
  bool RunCommand(int command);
  void OpenSave();
  void SaveSave();
  void ShowAbout();
  void ClientResized();
  // Commands 160 and 161: the last person action's change taken back, or put
  // again; then every page shows the document as after a load.
  void UndoStep();
  void RedoStep();
  void RefillAfterUndo();

  // ActionRecorder: one person action is one undo step.
  void BeginPersonAction() override;
  void EndPersonAction(const s9::ui::Control* typedInto) override;
  void UpdateEditMenu();

  s9::ui::DesktopServices& services_;
  s9::ui::Form window_;
  s9::ui::MainMenu menu_;
  std::vector<std::unique_ptr<s9::ui::MenuItem>> menuItems_;
  s9::ui::MenuItem* undoItem_ = nullptr;
  s9::ui::MenuItem* redoItem_ = nullptr;
  SaveDocument document_;
  // The first save of the run over a file keeps its old contents.
  s9::SaveBackups backups_;
  std::string startFolder_;
  FolderSettings folders_;
  s9::ui::FileDialogRequest openRequest_;
  int outerWidth_ = kMainWindowWidth;
  int outerHeight_ = kMainWindowHeight;
  std::unique_ptr<PageHost> host_;
  bool ended_ = false;
  s9::UndoHistory history_;
};

}  // namespace savewright
