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
#include "save/shell/ControlSet.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace s9::ui {
class CheckBox;
class ComboBox;
class ImageBox;
class ListBox;
class ListView;
struct ListViewNotification;
}  // namespace s9::ui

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
  void SetRowCells(int row, int officer, int firstColumn);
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

  s9::ui::ListView& Officers() const { return officers_; }
  s9::ui::ListBox& Loyalties() const { return loyalties_; }
  s9::ui::ComboBox& Combo(int id) const { return combos_[id]; }
  s9::ui::CheckBox& TacticBox(int k) const;
  s9::ui::ImageBox& Portrait() const { return portrait_; }
  // Whether the control with this number is enabled for a confirm to write it.
  bool Writes(int id) const;
  // The highest portrait number the browsing buttons reach.
  int MaxPortrait() const;

  // Resolved when the page is built.
  s9::ui::ListView& officers_;
  s9::ui::ListBox& loyalties_;
  ControlSet<s9::ui::ComboBox> combos_;
  ControlSet<s9::ui::CheckBox> tacticBoxes_;
  s9::ui::ImageBox& portrait_;
  std::unique_ptr<s9::ui::TrackBar> wound_;
  std::unique_ptr<s9::ui::TrackBar> loyalty_;
  int officer_ = -1;
  int shownRow_ = -1;
  int rowCount_ = 0;
  ListSortMemory sort_;
  // Which governed control a multi-officer edit writes; clear at start,
  // kept for the whole run.
  MultiEditFlags multiEditFlags_{};
  bool widened_ = false;
  int narrowWidth_ = 0;
  std::vector<s9::ui::Control*> hiddenByWidening_;
};

}  // namespace savewright
