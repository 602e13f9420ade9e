/*
 * Runs the main window: it builds the menu, settles the folders, creates the page host and carries
 * out commands. Menu clicks go straight to RunCommand, while Command first wraps the call in a
 * person action. The window, the host and the undo history all work on one document, so whatever
 * replaces its data must refill the pages and then rebase the history. Destroy writes the settings
 * and hides the window.
 */
#include "save/shell/MainWindow.h"

#include "common/FileTexts.h"
#include "save/shell/AboutBox.h"
#include "save/shell/MainMenuLayout.h"
#include "save/shell/ShellTexts.h"
#include "save/shell/WindowsPath.h"

namespace savewright {

MainWindow::MainWindow(s9::ui::DesktopServices& services, const PageMaker& makePages)
    : services_(services),
      window_(kWindowClassName, s9::ui::Toolkit::Win32),
      menu_(&window_, std::to_string(kMenuId)) {
  window_.SetCaption(kTitleText);
  // Bounds hold the client area: 609 - 6 = 603 wide and 592 - 44 = 548 high.
  window_.SetBounds(
      {0, 0, kMainWindowWidth - kNonClientWidth, kMainWindowHeight - kNonClientHeight});
  window_.OnResize = [this] { ClientResized(); };
  window_.OnClose = [this] { Destroy(); };
  BuildMenu();

  startFolder_ = services_.CurrentFolder();
  if (!ReadSettings(startFolder_, folders_) || folders_.gameFolder.empty()) {
    // If the browser returns no folder, the game folder stays empty and the start goes on.
    if (auto folder = services_.BrowseFolder(kFolderPrompt)) folders_.gameFolder = *folder;
  }

  openRequest_.filter = kOpenFilter;
  openRequest_.defaultExtension = kOpenExtension;
  if (!folders_.saveFolder.empty()) openRequest_.initialFolder = NativePath(folders_.saveFolder);

  // Made after the folder prompt, because the host is given the game folder here.
  host_ = std::make_unique<PageHost>(window_, document_, services_, *this,
                                     PortraitFolders{startFolder_, folders_.gameFolder});
  makePages(*host_);
  // The first size was set before there was a host to receive it, so it is passed on now.
  ClientResized();
  // Set last: EndPersonAction needs the menu items, and filling the pages at start should not
  // count as a person's action.
  window_.SetRecorder(this);
}

// The host's controls go before the window they sit in.
MainWindow::~MainWindow() {
  host_.reset();
}

// The vector owns the items through pointers, so the references to "file" and "edit" stay valid
// while it grows.
void MainWindow::BuildMenu() {
  auto& file = *menuItems_.emplace_back(
      std::make_unique<s9::ui::MenuItem>(&menu_, "file", kFileMenuCaption));
  for (const MenuEntry& entry : kFileMenu) {
    const std::string name = entry.command ? std::to_string(entry.command) : "separator";
    auto& item = *menuItems_.emplace_back(
        std::make_unique<s9::ui::MenuItem>(&file, name, entry.caption, entry.command));
    // A separator has command 0 and gets no handler.
    if (entry.command) item.OnClick = [this, command = entry.command] { RunCommand(command); };
  }
  auto& edit = *menuItems_.emplace_back(
      std::make_unique<s9::ui::MenuItem>(&menu_, "edit", kEditMenuCaption));
  for (const MenuEntry& entry : kEditMenu) {
    auto& item = *menuItems_.emplace_back(std::make_unique<s9::ui::MenuItem>(
        &edit, std::to_string(entry.command), entry.caption, entry.command));
    item.OnClick = [this, command = entry.command] { RunCommand(command); };
  }
  // Relies on kEditMenu ending with undo and then redo, and on nothing being added after them. A
  // new entry behind them would shift both pointers.
  undoItem_ = menuItems_[menuItems_.size() - 2].get();
  redoItem_ = menuItems_.back().get();
  UpdateEditMenu();
}

bool MainWindow::Command(int command) {
  // A command from an accelerator is a person's action as a menu choice is.
  s9::ui::PersonAction action(window_);
  return RunCommand(command);
}

// True means the command is known, not that it succeeded: an open that is cancelled also returns
// true.
bool MainWindow::RunCommand(int command) {
  switch (command) {
    case kCommandAbout:
      ShowAbout();
      return true;
    case kCommandExit:
      // Closing the window destroys it, as the close box does.
      window_.Close();
      return true;
    case kCommandOpen:
      OpenSave();
      return true;
    case kCommandSave:
      SaveSave();
      return true;
    // Neither this command nor the training viewer is in the menus or the accelerator table; both
    // come in through Command.
    case kCommandSizingBorder:
      window_.SetResizable(true);
      return true;
    case kCommandTrainingViewer:
      host_->ShowTrainingViewer();
      return true;
    case kCommandUndo:
      UndoStep();
      return true;
    case kCommandRedo:
      RedoStep();
      return true;
  }
  return false;
}

void MainWindow::OpenSave() {
  const auto path = services_.OpenFileDialog(openRequest_);
  if (!path) return;
  OpenPath(*path);
}

void MainWindow::OpenPath(const std::string& path) {
  // A failed load returns before the save folder, the pages and the undo history are touched.
  if (!document_.Load(NativePath(path))) {
    services_.MessageBox(kOpenFailed, kOpenCaption);
    return;
  }
  folders_.saveFolder = FolderOfPath(path);
  host_->DocumentLoaded();
  history_.Clear();
  // Follows DocumentLoaded, so anything the pages change in the data while filling belongs to the
  // base and not to the first undo step.
  history_.Rebase(document_.Data());
  UpdateEditMenu();
}

// Each check returns early, so the file is written only with a loaded document, a yes where the
// question was asked, and a backup step that reported no failure.
void MainWindow::SaveSave() {
  if (!document_.IsLoaded()) {
    services_.MessageBox(kNoDocument, kSaveCaption);
    return;
  }
  // A save the game wrote since the editor read it is not overwritten
  // without asking.
  if (document_.ChangedOnDisk(document_.Path()) &&
      services_.MessageBox(s9::kChangedBehindQuestion, kSaveCaption, s9::ui::MessageButtons::YesNo,
                           s9::ui::MessageIcon::Question) != s9::ui::kIdYes)
    return;
  // A save that cannot keep the old file's contents first does not replace it.
  if (const auto failure = backups_.BeforeSave(document_.Path())) {
    services_.MessageBox(std::string(kSaveFailed) + "\n" + kBackupFailed + failure->reason,
                         kSaveCaption);
    return;
  }
  // The document's safe write leaves the old file whole when this fails.
  if (const auto failure = document_.Save(document_.Path())) {
    services_.MessageBox(std::string(kSaveFailed) + "\n" + failure->reason, kSaveCaption);
    return;
  }
  // Reached only after a successful write, so a failed save is not reported to the backups.
  backups_.Saved(document_.Path());
  services_.MessageBox(kSaveDone, kSaveCaption);
}

void MainWindow::ShowAbout() {
  AboutBox about;
  services_.RunModal(about);
}

void MainWindow::BeginPersonAction() {
  history_.BeginAction(document_.Data());
}

void MainWindow::EndPersonAction(const s9::ui::Control* typedInto) {
  history_.EndAction(document_.Data(), typedInto);
  UpdateEditMenu();
}

void MainWindow::UpdateEditMenu() {
  // Greyed, as a Win32 menu shows an item that cannot be chosen.
  undoItem_->SetEnabled(history_.CanUndo());
  redoItem_->SetEnabled(history_.CanRedo());
}

// The loaded check comes first, so Undo is not tried without a document; a false from Undo skips
// the refill. The menu is refreshed later, by EndPersonAction.
void MainWindow::UndoStep() {
  if (!document_.IsLoaded() || !history_.Undo(document_.Data())) return;
  RefillAfterUndo();
}

void MainWindow::RedoStep() {
  if (!document_.IsLoaded() || !history_.Redo(document_.Data())) return;
  RefillAfterUndo();
}

void MainWindow::RefillAfterUndo() {
  host_->RefillKeepingViews();
  // Showing the pages again writes nothing the person did.
  history_.Rebase(document_.Data());
}

void MainWindow::Destroy() {
  // The window is hidden rather than freed, so a second close can still arrive; the flag keeps the
  // settings from being written again.
  if (ended_) return;
  ended_ = true;
  WriteSettings(startFolder_, folders_);
  window_.Hide();
}

// Takes the outer size, while the form is resized by its client area. ClientResized adds the same
// margins back, so 609 becomes 603 and then 609 again.
void MainWindow::ResizeMainWindow(int width, int height) {
  outerWidth_ = width;
  outerHeight_ = height;
  window_.Resize(width - kNonClientWidth, height - kNonClientHeight);
}

void MainWindow::ClientResized() {
  const s9::ui::Rect client = window_.Bounds();
  outerWidth_ = client.width + kNonClientWidth;
  outerHeight_ = client.height + kNonClientHeight;
  // The host may not exist yet while the window takes its first size.
  if (host_) host_->Resize(client.width, client.height);
}

}  // namespace savewright
