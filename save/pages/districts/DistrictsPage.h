#pragma once
// The districts page (dialog 133, tab "地域情报"): the 137 named districts of
// the save in a list, one district's state, feature, owner, facility and
// numbers in the controls beside it, written into its record by "确认修改".
#include <span>
#include <string>

#include "common/ui/ListView.h"
#include "save/pages/districts/DistrictsControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace savewright {

class DistrictsPage : public SavePage {
 public:
  static constexpr int kDialogId = 133;

  explicit DistrictsPage(PageContext& context);

  // Message 1124: Fill.
  void OnDocumentLoaded() override;

 private:
  void Fill();
  void ListNotify(const s9::ui::ListViewNotification& notification);
  void LoadFields();
  void AllMaximum();
  void Confirm();
  // Columns 3-5 of a district's row.
  void WriteRow(int row, int district);
  // The texts of columns 3-5 of a district's line into `cells` 3-5.
  void WriteRecordCells(int district, std::span<std::string> cells) const;

  s9::ui::ListView& List() const { return controls_.list; }

  ListSortMemory sort_;
  // Resolved when the page is built.
  DistrictsControls controls_;
};

}  // namespace savewright
