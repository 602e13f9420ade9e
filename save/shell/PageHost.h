#pragma once
// The page host (dialog 129): the child that fills the main window, holding
// the tab control 1000 with one tab per page and the pages themselves, and
// the portrait image list and active-force list the pages share. The tab
// control starts disabled, so no tab can be chosen before a save is loaded;
// the first document-loaded notification enables it.
//
// As in Win32, everything is one window tree: the main window holds the host
// (a panel named "129"), the host the tab control "1000", and the tab control
// the pages (panels "128", "131"...), of which one is visible at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/Control.h"
#include "common/ui/Image.h"
#include "common/ui/TabControl.h"
#include "save/document/OfficerDisplayName.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/PageContext.h"
#include "save/shell/Portraits.h"
#include "save/shell/SavePage.h"

namespace savewright {

class PageHost : public s9::ui::Control {
 public:
  static constexpr int kDialogId = 129;
  static constexpr int kTabControlId = 1000;
  static constexpr int kMaxPages = 10;
  // Where a page sits inside the tab control, below the tabs.
  static constexpr int kPageLeft = 1, kPageTop = 22;

  // Builds the portrait list from the game's face files (boxes for missing
  // files come up here), then waits for its pages.
  PageHost(s9::ui::Control& mainWindow, SaveDocument& document, s9::ui::DesktopServices& services,
           PageFrame& frame, PortraitFolders folders);
  ~PageHost() override;

  PageContext& Context() { return context_; }
  s9::ui::TabControl& Tabs() { return tabs_; }
  const s9::ui::ImageList& Portraits() const { return portraits_; }
  ActiveForceList& ActiveForces() { return activeForces_; }

  // Appends a tab with the caption and the page behind it, placed at
  // (kPageLeft, kPageTop) in the tab control with its own size; then only the
  // page of the selected tab is shown and enabled. At most kMaxPages.
  SavePage& AddPage(std::string caption, std::unique_ptr<SavePage> page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  SavePage& Page(int index) const { return *pages_.at(index); }
  // The page with this dialog number, or nullptr.
  SavePage* FindPage(int dialogId) const;

  // The tab control's selection changed: show and enable the selected page,
  // hide and disable every other (all of them when the selection names none).
  void ShowSelectedPage();

  // Message 1124: every page refills in tab order (the forces page first, so
  // the active-force list is current for the others), then the tabs work.
  void DocumentLoaded();
  // The same after an undo or redo: every page refills from the document,
  // and each shows again the entries that were selected on it.
  void RefillKeepingViews();

  // The host was moved to a new size: the tab control fills it less a pixel
  // on each side. The host always sits at the client area's origin.
  void Resize(int width, int height);

  // Command 149 of the main window opens the officers page's training viewer.
  void SetTrainingViewer(std::function<void()> show) { trainingViewer_ = std::move(show); }
  void ShowTrainingViewer();

 private:
  void ShowOnly(int index);

  s9::ui::TabControl tabs_;
  s9::ui::ImageList portraits_;
  ActiveForceList activeForces_;
  OfficerNameList officerNames_;
  PageContext context_;
  std::vector<std::unique_ptr<SavePage>> pages_;
  std::function<void()> trainingViewer_;
};

}  // namespace savewright
