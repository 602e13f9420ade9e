#pragma once
// The officers page (tab 人物): the 800 officers in one sortable,
// column-aligned list, and editors that write every change straight into
// OfficerIndex, the shown officer's list row and the document.
#include <array>
#include <cstddef>
#include <vector>

#include "common/ui/Controls.h"
#include "scenario/document/ScenOfficer.h"
#include "scenario/document/ScenarioTables.h"
#include "scenario/document/TacticBits.h"
#include "scenario/pages/officers/OfficerLine.h"
#include "scenario/pages/officers/OfficerSort.h"

namespace scenwright {

class TForm1;

class OfficersPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  OfficersPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void FillOfficers();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  // Rebuilds (or appends) the line of list row `row` from its copy.
  void FormatOfficerLine(int row);
  void SortOfficerList(OfficerSortKey key);
  void ListBoxWJClick();
  void ListBoxWJDblClick();
  // Shows this page with the row of `officer` selected and shown.
  void SelectOfficerRow(int officer);
  void FormatLoyaltyLine(int force);
  void EnableOfficerEditors();
  void DisableOfficerEditors();

  void SpdBtnWJnameClick() { SortOfficerList(OfficerSortKey::Number); }
  void SpdBtnWJbelongClick() { SortOfficerList(OfficerSortKey::Force); }
  void SpdBtnWJstatClick() { SortOfficerList(OfficerSortKey::Status); }
  void SpdBtnWJlocationClick() { SortOfficerList(OfficerSortKey::Location); }
  void SpdBtnWJtClick() { SortOfficerList(OfficerSortKey::Leadership); }
  void SpdBtnWJwClick() { SortOfficerList(OfficerSortKey::War); }
  void SpdBtnWJzClick() { SortOfficerList(OfficerSortKey::Intelligence); }
  void SpdBtnWJeClick() { SortOfficerList(OfficerSortKey::Politics); }
  void SpdBtnWJXXClick() { SortOfficerList(OfficerSortKey::Compatibility); }

  // Write-through handlers.
  void cbwjsfChange();
  void cbwjjwChange();
  void cbwjcsChange();
  void cbwjxgChange();
  void EditTChange();
  void EditWChange();
  void EditZChange();
  void EditEChange();
  void EditXXChange();
  void SewjylChange();
  void sewjyxChange();
  void sewjcsChange();
  void sewjdcChange();
  void CbwjbfCloseUp();
  void sewjbfChange();
  void ListBoxWJBFClick();
  void ListBoxWJBWClick();
  void ListBoxWJLoyaltyClick();
  void SeWJLoyaltyChange();
  void SeWJLoyaltyExit();
  void SpdbtnWJqtxgClick();

  // The list table: row r of ListBoxWJ shows ListRows()[r].
  const std::vector<OfficerRecord>& ListRows() const { return rows_; }
  // The row showing `officer`, or -1.
  int RowOfOfficer(int officer) const;
  // The officer the editors show, or -1.
  int ShownOfficer() const { return shown_; }
  // The officer numbers in the list's order, and that order put back after a
  // fill (as long as the list holds the same officers).
  std::vector<int> RowOrder() const;
  void RestoreRowOrder(const std::vector<int>& numbers);

  s9::ui::SpeedButton SpdBtnWJname{&sheet_, "SpdBtnWJname"};
  s9::ui::SpeedButton SpdBtnWJbelong{&sheet_, "SpdBtnWJbelong"};
  s9::ui::SpeedButton SpdBtnWJstat{&sheet_, "SpdBtnWJstat"};
  s9::ui::SpeedButton SpdBtnWJlocation{&sheet_, "SpdBtnWJlocation"};
  s9::ui::SpeedButton SpdBtnWJt{&sheet_, "SpdBtnWJt"};
  s9::ui::SpeedButton SpdBtnWJw{&sheet_, "SpdBtnWJw"};
  s9::ui::SpeedButton SpdBtnWJz{&sheet_, "SpdBtnWJz"};
  s9::ui::SpeedButton SpdBtnWJe{&sheet_, "SpdBtnWJe"};
  s9::ui::SpeedButton SpdBtnWJXX{&sheet_, "SpdBtnWJXX"};
  s9::ui::ListBox ListBoxWJ{&sheet_, "ListBoxWJ"};

  s9::ui::GroupBox GroupBoxWJ{&sheet_, "GroupBoxWJ"};
  s9::ui::Label LabelWJjw{&GroupBoxWJ, "LabelWJjw"};
  s9::ui::Label LabelWJsf{&GroupBoxWJ, "LabelWJsf"};
  s9::ui::Label LabelWJcs{&GroupBoxWJ, "LabelWJcs"};
  s9::ui::Label LabelWJability{&GroupBoxWJ, "LabelWJability"};
  s9::ui::Label LabelWJXX{&GroupBoxWJ, "LabelWJXX"};
  s9::ui::Label LabelWJtraits{&GroupBoxWJ, "LabelWJtraits"};
  s9::ui::ComboBox cbwjjw{&GroupBoxWJ, "cbwjjw"};
  s9::ui::ComboBox cbwjsf{&GroupBoxWJ, "cbwjsf"};
  s9::ui::ComboBox cbwjcs{&GroupBoxWJ, "cbwjcs"};
  s9::ui::Edit EditT{&GroupBoxWJ, "EditT"};
  s9::ui::Edit EditW{&GroupBoxWJ, "EditW"};
  s9::ui::Edit EditZ{&GroupBoxWJ, "EditZ"};
  s9::ui::Edit EditE{&GroupBoxWJ, "EditE"};
  s9::ui::Edit EditXX{&GroupBoxWJ, "EditXX"};
  s9::ui::ComboBox cbwjxg{&GroupBoxWJ, "cbwjxg"};
  s9::ui::SpinEdit Sewjyl{&GroupBoxWJ, "Sewjyl"};
  s9::ui::SpinEdit sewjyx{&GroupBoxWJ, "sewjyx"};
  s9::ui::SpinEdit sewjcs{&GroupBoxWJ, "sewjcs"};
  s9::ui::SpinEdit sewjdc{&GroupBoxWJ, "sewjdc"};

  s9::ui::GroupBox GroupBoxWJBf{&sheet_, "GroupBoxWJBf"};
  s9::ui::Label LabelWJBflb{&GroupBoxWJBf, "LabelWJBflb"};
  s9::ui::Label LabelWJBfsl{&GroupBoxWJBf, "LabelWJBfsl"};
  s9::ui::Label LabelWJBfjn{&GroupBoxWJBf, "LabelWJBfjn"};
  s9::ui::ComboBox Cbwjbf{&GroupBoxWJBf, "Cbwjbf"};
  s9::ui::SpinEdit sewjbf{&GroupBoxWJBf, "sewjbf"};
  s9::ui::ListBox ListBoxWJBF{&GroupBoxWJBf, "ListBoxWJBF"};

  s9::ui::GroupBox GroupBoxWJBW{&sheet_, "GroupBoxWJBW"};
  s9::ui::ListBox ListBoxWJBW{&GroupBoxWJBW, "ListBoxWJBW"};

  s9::ui::GroupBox GroupBoxWJLoyalty{&sheet_, "GroupBoxWJLoyalty"};
  s9::ui::ListBox ListBoxWJLoyalty{&GroupBoxWJLoyalty, "ListBoxWJLoyalty"};
  s9::ui::SpinEdit SeWJLoyalty{&GroupBoxWJLoyalty, "SeWJLoyalty"};
  s9::ui::SpeedButton SpdbtnWJqtxg{&GroupBoxWJLoyalty, "SpdbtnWJqtxg"};

  s9::ui::SpeedButton spdbtnWJSav{&sheet_, "spdbtnWJSav"};
  s9::ui::SpeedButton spdbtnwjRel{&sheet_, "spdbtnwjRel"};

 private:
  void BuildControls();
  void ConnectHandlers();
  // Every control that the enable and disable operations switch together.
  std::vector<s9::ui::Control*> EditorControls();

  // An edit may act: a usable document and an officer shown.
  bool CanEdit() const;
  OfficerRecord& Shown();
  // A setter of the officer view, for the handlers that differ only in field.
  using OfficerSetter = void (ScenOfficer::*)(std::uint32_t) const;
  ScenOfficer ShownRecord();
  // After the shown officer's index record changed: its list row takes a
  // copy, and its line is rebuilt when the field is part of it.
  void CopyShownToRow(bool rebuildLine);
  void WriteByteField(std::uint8_t OfficerRecord::*field, OfficerSetter set, int value,
                      bool rebuildLine);
  void AbilityChange(s9::ui::Edit& edit, std::uint8_t OfficerRecord::*field, OfficerSetter set,
                     int limit);
  void YearChange(s9::ui::SpinEdit& spin, std::int16_t OfficerRecord::*field, OfficerSetter set);
  void SelectShownTreasures();
  void SelectTacticRows();
  void RebuildAllLines();
  // Jumps to the city or district page with `row` of its list clicked.
  void ShowPlace(int pageIndex, const char* listName, int row);

  std::vector<OfficerRecord> rows_;
  OfficerLines lines_;
  int shown_ = -1;
  TacticFlags tacticFlags_{};
  std::array<bool, kOfficerSortKeyCount> sortDescending_{};
};

}  // namespace scenwright
