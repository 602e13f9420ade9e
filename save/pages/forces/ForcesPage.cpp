#include "save/pages/forces/ForcesPage.h"

#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/PageFrame.h"
#include "save/shell/TrackBars.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr s9::ui::Rect kForceList = DialogRect(7, 7, 80, 150);
constexpr s9::ui::Rect kAttitudeText = DialogRect(266, 100, 60, 10);

}  // namespace

ForcesPage::ForcesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height),
      forceList_(this, std::to_string(kForceListId)),
      attitudeText_(this, std::to_string(kAttitudeTextId), s9::ui::Kind::Static) {
  forceList_.SetBounds(kForceList);
  attitudeText_.SetBounds(kAttitudeText);

  const s9::ui::Rect client = Bounds();
  if (client.width == 0 || client.height == 0) ReportWindowsError(context_.services, "Code2", 0);
  attitude_ = CreatePercentTrackBar(*this, "attitude", DialogUnitsToPixelsX(266),
                                    DialogUnitsToPixelsY(113), 100, 20);
  attitude_->SetPosition(0);
  attitude_->SetEnabled(false);
  attitudeText_.SetText("选择势力");
  attitudeText_.SetEnabled(false);
  // The main window fits itself to this page.
  context_.frame.ResizeMainWindow(client.width + 20, client.height + 100);
}

void ForcesPage::OnDocumentLoaded() {
  context_.activeForces.Rebuild(context_.document);
  ListClear(&forceList_);
  for (const ActiveForce& entry : context_.activeForces.Entries())
    ListAddEntry(&forceList_, forceList_.Count(), entry.force, entry.name);
}

}  // namespace savewright
