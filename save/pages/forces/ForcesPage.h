#pragma once
// The forces page (dialog 128, tab "势力情报"). It is the first tab, so it hears
// the document-loaded notification first and rebuilds the active-force list
// that every other page uses.
//
// Stub: so far the page rebuilds the active-force list, fills the force list
// 1001 with it, and creates the attitude slider; its other controls and
// handlers come with the page itself.
#include <memory>

#include "common/ui/Label.h"
#include "common/ui/ListBox.h"
#include "common/ui/TrackBar.h"
#include "save/shell/SavePage.h"

namespace savewright {

class ForcesPage : public SavePage {
 public:
  static constexpr int kDialogId = 128;
  static constexpr int kForceListId = 1001;
  static constexpr int kAttitudeTextId = 1064;

  explicit ForcesPage(PageContext& context);

  void OnDocumentLoaded() override;

 private:
  s9::ui::ListBox forceList_;
  s9::ui::Label attitudeText_;
  std::unique_ptr<s9::ui::TrackBar> attitude_;
};

}  // namespace savewright
