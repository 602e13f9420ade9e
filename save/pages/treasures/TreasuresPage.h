#pragma once
// The treasures page (dialog 135, tab "宝物情报"): the 120 treasures of the save
// in a list, one treasure's owner, kind, ability, unearthing, loyalty,
// tactic, place and picture beside it, the texts of the 20 new treasures,
// giving treasures to one officer at once, and the new-treasure file.
#include <span>
#include <string>
#include <vector>

#include "common/ui/ComboBox.h"
#include "common/ui/ListView.h"
#include "save/pages/treasures/TreasuresControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace savewright {

class TreasuresPage : public SavePage {
 public:
  static constexpr int kDialogId = 135;

  explicit TreasuresPage(PageContext& context);

  // Message 1124: Fill.
  void OnDocumentLoaded() override;

 private:
  void Fill();
  void FillCombos();
  void ListNotify(const s9::ui::ListViewNotification& notification);
  void LoadFields();
  void Confirm();
  // Gives the owner combo's officer every treasure, or only those that have
  // no owner, and marks them unearthed.
  void GiveTreasures(bool ownerlessOnly);
  void Export();
  void Import();

  // The row of a treasure, -1 when the list has none.
  int RowOfTreasure(int treasure) const;
  // Columns 1-3 of a treasure's row, and column 0 when `withName`.
  void WriteRow(int row, int treasure, bool withName);
  // The texts of columns 1-3 of a treasure's line into `cells` 1-3.
  void WriteRecordCells(int treasure, std::span<std::string> cells) const;
  std::string TreasureName(int treasure) const;
  std::string OwnerText(int owner) const;

  s9::ui::ListView& List() const { return controls_.list; }

  ListSortMemory sort_;
  // Resolved when the page is built.
  TreasuresControls controls_;
  // The new-treasure file's path last confirmed for an export or import; the
  // import offers it again.
  std::string lastNewTreasurePath_;
  // The owner combo's entries of the last fill, their storage kept.
  std::vector<s9::ui::ComboRow> ownerRows_;
};

}  // namespace savewright
