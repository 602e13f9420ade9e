#pragma once
// The officers page (dialog 131, tab "武将情报"): every officer of the save in
// a fifteen-column list, the focused officer's record in detail, and the
// edits written back to one or many selected officers. The wound and loyalty
// sliders write the moment they are released; everything else waits for
// "确认修改". It also owns the training viewer (dialog 147) that the main
// window opens with command 149.
#include <memory>
#include <vector>

#include "common/ui/TrackBar.h"
#include "save/pages/officers/MultiEditFlags.h"
#include "save/pages/officers/OfficerRow.h"
#include "save/pages/officers/OfficersControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace savewright {

class OfficersPage : public SavePage {
 public:
  static constexpr int kDialogId = 131;
  static constexpr int kTrainingViewerId = 147;

  explicit OfficersPage(PageContext& context);

  // Message 1124: the list is rebuilt from the document and row 0 shown.
  void OnDocumentLoaded() override;

  // Command 149: the training viewer, modal.
  void ShowTrainingViewer();

  // The officer whose record the controls show, -1 for none.
  int ShownOfficer() const { return officer_; }

 private:
  void Fill();
  void FillFixedEntries();
  // Every cell of a row but the name, after a confirm.
  void SetRowCells(int row, int officer);
  // A row's selection or focus changed.
  void Show();
  void ShowRecord();
  void ShowLoyalty();
  void DrawPortrait(int portrait);

  // Handlers.
  void OfficerListNotify(const s9::ui::ListViewNotification& notification);
  void LoyaltyListSelect();
  void WoundScroll(s9::ui::TrackBarCode code, int position);
  void LoyaltyScroll(s9::ui::TrackBarCode code, int position);
  void ConfirmClick();
  void ConfirmOfficer(int officer);
  void AllMaximumClick();
  void AllTacticsClick();
  void SelectAllClick();
  void MultiEditClick();
  void PortraitStepClick(int step);
  void PortraitGoClick();
  void WidenClick();

  // The highest portrait number the browsing buttons reach.
  int MaxPortrait() const;

  // Resolved when the page is built.
  OfficersControls controls_;
  std::unique_ptr<s9::ui::TrackBar> wound_;
  std::unique_ptr<s9::ui::TrackBar> loyalty_;
  int officer_ = -1;
  int shownRow_ = -1;
  int rowCount_ = 0;
  ListSortMemory sort_;
  OfficerLineCache lines_;
  // Which governed control a multi-officer edit writes; clear at start,
  // kept for the whole run.
  MultiEditFlags multiEditFlags_{};
  bool widened_ = false;
  int narrowWidth_ = 0;
  std::vector<s9::ui::Control*> hiddenByWidening_;
};

}  // namespace savewright
