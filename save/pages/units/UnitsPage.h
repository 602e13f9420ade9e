#pragma once
// The units page (dialog 134, tab "部队情报"): the active units of the save,
// each named after its leader; one unit's status, order, target and object,
// extra orders, arrival, numbers, formation and ships in the controls below
// the list, written into its record by "确认修改".
#include <span>
#include <string>
#include <vector>

#include "common/ui/ListView.h"
#include "save/pages/units/UnitMembers.h"
#include "save/pages/units/UnitsControls.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/ListSort.h"
#include "save/shell/SavePage.h"

namespace savewright {

class UnitsPage : public SavePage {
 public:
  static constexpr int kDialogId = 134;

  explicit UnitsPage(PageContext& context);

  // Message 1124: Fill.
  void OnDocumentLoaded() override;

 private:
  struct NamedUnit {
    int unit;
    std::string name;
  };

  void Fill();
  void FillCombos();
  void ListNotify(const s9::ui::ListViewNotification& notification);
  void LoadFields();
  void AllMaximum();
  void Confirm();
  // Columns 3-6 of a unit's row.
  void WriteRow(int row, int unit);
  // The texts of columns 3-6 of a unit's line into `cells` 3-6.
  void WriteRecordCells(int unit, std::span<std::string> cells) const;
  // Rebuilds the target (1021) or object (1023) combo for a type, with
  // nothing selected; types without numbers disable it.
  void BuildTargetList(s9::ui::ComboBox& combo, int type);

  s9::ui::ListView& List() const { return controls_.list; }

  ListSortMemory sort_;
  // One entry per listed unit, in list order.
  std::vector<NamedUnit> unitNames_;
  // The last fill's unit members, their storage kept for the next.
  std::vector<UnitMembers> members_;
  // Resolved when the page is built.
  UnitsControls controls_;
};

}  // namespace savewright
