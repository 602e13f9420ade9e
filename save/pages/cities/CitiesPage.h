#pragma once
// The cities page (dialog 132, tab "城市情报"): the 50 cities of the save in a
// list, one city's merchant, state, feature, tactic, owner and numbers in the
// controls beside it, written into its record by "确认修改".
#include <span>
#include <string>

#include "common/ui/ListView.h"
#include "save/pages/cities/CitiesControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace savewright {

class CitiesPage : public SavePage {
 public:
  static constexpr int kDialogId = 132;

  explicit CitiesPage(PageContext& context);

  // Message 1124: Fill.
  void OnDocumentLoaded() override;

 private:
  void Fill();
  void ListNotify(const s9::ui::ListViewNotification& notification);
  void LoadFields();
  void AllMaximum();
  void Confirm();
  // Columns 2-5 of a city's row.
  void WriteRow(int row, int city);
  // The texts of columns 2-5 of a city's line into `cells` 2-5.
  void WriteRecordCells(int city, std::span<std::string> cells) const;
  // Maximum income and harvest exist only in full city records.
  bool FullCityRecords() const;

  s9::ui::ListView& List() const { return controls_.list; }

  ListSortMemory sort_;
  // Resolved when the page is built.
  CitiesControls controls_;
};

}  // namespace savewright
