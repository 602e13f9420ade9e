#pragma once
// The treasures page (tab 宝物): the 100 treasures by name, and editors that
// write each change into TreasureIndex and the document at once. The holder
// is shown here and given on the officers page.
#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

namespace scenwright {

class TForm1;
struct TreasureRecord;

class TreasuresPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  TreasuresPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void FillTreasures();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  void ListBoxBWClick();
  void EnableTreasureEditors();
  void DisableTreasureEditors();

  void CbbwtpCloseUp();
  void CbbwlbCloseUp();
  void CbbwszCloseUp();
  void cbbwbfChange();
  void SebwzcChange();
  void sebwnlChange();
  void CheckBoxBwctClick();

  // The treasure the editors show, or -1.
  int ShownTreasure() const { return shown_; }

  s9::ui::Label LabelBWList{&sheet_, "LabelBWList"};
  s9::ui::ListBox ListBoxBW{&sheet_, "ListBoxBW"};
  s9::ui::GroupBox GroupBoxBW{&sheet_, "GroupBoxBW"};
  s9::ui::Label LabelBWFields{&GroupBoxBW, "LabelBWFields"};
  s9::ui::ComboBox Cbbwtp{&GroupBoxBW, "Cbbwtp"};
  s9::ui::ComboBox Cbbwlb{&GroupBoxBW, "Cbbwlb"};
  s9::ui::ComboBox Cbbwsz{&GroupBoxBW, "Cbbwsz"};
  s9::ui::SpinEdit Sebwzc{&GroupBoxBW, "Sebwzc"};
  s9::ui::SpinEdit sebwnl{&GroupBoxBW, "sebwnl"};
  s9::ui::ComboBox cbbwbf{&GroupBoxBW, "cbbwbf"};
  s9::ui::CheckBox CheckBoxBwct{&GroupBoxBW, "CheckBoxBwct"};
  s9::ui::Label LabelBWOwner{&GroupBoxBW, "LabelBWOwner"};
  s9::ui::SpeedButton SpdbtnBWsav{&sheet_, "SpdbtnBWsav"};
  s9::ui::SpeedButton SpdbtnBWRel{&sheet_, "SpdbtnBWRel"};

 private:
  void ConnectHandlers();
  bool CanEdit() const;
  TreasureRecord& Shown();
  // Stores one byte field: the table, then the document.
  using TreasureSetter = void (ScenTreasure::*)(std::uint32_t) const;
  void WriteByteField(std::uint8_t TreasureRecord::*field, TreasureSetter set, int value);
  // A combo's row, or 255 when it shows none.
  static int RowOrNone(const s9::ui::ComboBox& combo);
  void BonusChange(s9::ui::SpinEdit& spin, std::uint8_t TreasureRecord::*field, TreasureSetter set);

  int shown_ = -1;
};

}  // namespace scenwright
