#pragma once
// The forces page (dialog 128, tab "势力情报"). It is the first tab, so it hears
// the document-loaded notification first and rebuilds the active-force list
// that every other page uses. It edits the 50 force records: a selection
// loads one force into the controls, "确认修改" writes every enabled control
// back, and the attitude slider writes at once, both ways.
#include <memory>
#include <vector>

#include "common/ui/ComboBox.h"
#include "common/ui/TrackBar.h"
#include "save/pages/forces/ForcesControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/SavePage.h"

namespace savewright {

class ForcesPage : public SavePage {
 public:
  static constexpr int kDialogId = 128;

  explicit ForcesPage(PageContext& context);

  // Message 1124: the active-force list is rebuilt and the page refilled.
  void OnDocumentLoaded() override;

  // The force whose record the controls show, -1 for none.
  int SelectedForce() const { return force_; }

 private:
  void Fill();
  void AddFixedEntries();
  // The selection in the force list changed.
  void Show();
  void ShowDelegation();
  void ShowRequest();
  // Combo 1015 for a target type: forces, districts or cities; disabled for
  // any other type.
  void FillTargetList(int type);
  void SetTargetListsEnabled(bool enabled);

  // Handlers.
  void ForceListSelect();
  void PolicySelect();
  void TargetTypeSelect();
  void DiplomacyListSelect();
  void AttitudeScroll(s9::ui::TrackBarCode code, int position);
  void AllTacticsClick();
  void ConfirmClick();
  void ConfirmRequestTarget();

  // Resolved when the page is built.
  ForcesControls controls_;
  std::unique_ptr<s9::ui::TrackBar> attitude_;
  int force_ = -1;
  // The force combos' entries of the last fill, their storage kept.
  std::vector<s9::ui::ComboRow> forceRows_;
};

}  // namespace savewright
