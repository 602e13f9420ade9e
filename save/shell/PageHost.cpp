/*
 * Keeps tabs and pages in step: AddPage appends to both, so the selected tab's index also picks
 * the page to show. The pages share data through references in the context, which is declared
 * after the members it refers to and so is built after them. A load refreshes the officer names,
 * refills the pages and only then enables the tabs.
 */
#include "save/shell/PageHost.h"

#include <stdexcept>

#include "save/shell/PageView.h"

namespace savewright {

PageHost::PageHost(s9::ui::Control& mainWindow, SaveDocument& document,
                   s9::ui::DesktopServices& services, PageFrame& frame, PortraitFolders folders)
    : s9::ui::Control(&mainWindow, std::to_string(kDialogId), s9::ui::Kind::Panel),
      tabs_(this, std::to_string(kTabControlId)),
      portraits_(LoadPortraits(folders, services)),
      context_{document, services, portraits_, activeForces_, officerNames_.Names(), *this, frame} {
  tabs_.SetEnabled(false);
  tabs_.OnSelChange = [this] { ShowSelectedPage(); };
}

// The pages go before the tab control they sit in.
PageHost::~PageHost() {
  pages_.clear();
}

// The length check comes before any change, so a refused page leaves neither a tab nor an entry
// behind.
SavePage& PageHost::AddPage(std::string caption, std::unique_ptr<SavePage> page) {
  if (PageCount() >= kMaxPages) throw std::length_error("the page host holds at most 10 pages");
  const s9::ui::Rect own = page->Bounds();
  page->SetBounds({kPageLeft, kPageTop, own.width, own.height});
  tabs_.AddTab(std::move(caption));
  pages_.push_back(std::move(page));
  ShowOnly(tabs_.CurSel());
  return *pages_.back();
}

SavePage* PageHost::FindPage(int dialogId) const {
  for (const auto& page : pages_)
    if (page->DialogId() == dialogId) return page.get();
  return nullptr;
}

void PageHost::ShowSelectedPage() {
  ShowOnly(tabs_.CurSel());
}

void PageHost::ShowOnly(int index) {
  for (int i = 0; i < PageCount(); ++i) {
    pages_[i]->SetVisible(i == index);
    pages_[i]->SetEnabled(i == index);
  }
}

void PageHost::DocumentLoaded() {
  officerNames_.Update(context_.document);
  for (const auto& page : pages_) page->OnDocumentLoaded();
  tabs_.SetEnabled(true);
}

// Views are captured before the refill replaces the rows. Restoring waits until every page has
// refilled, because reselecting a row runs page handlers. views[i] belongs to pages_[i], so the
// page list must not change in between.
void PageHost::RefillKeepingViews() {
  std::vector<PageView> views;
  for (const auto& page : pages_) views.push_back(CapturePageView(*page));
  DocumentLoaded();
  for (std::size_t i = 0; i < pages_.size(); ++i) RestorePageView(*pages_[i], views[i]);
}

void PageHost::Resize(int width, int height) {
  SetBounds({0, 0, width, height});
  tabs_.SetBounds({1, 1, width - 2, height - 2});
}

void PageHost::ShowTrainingViewer() {
  if (trainingViewer_) trainingViewer_();
}

}  // namespace savewright
