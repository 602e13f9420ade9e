#pragma once
// The tactics page (tab 兵法): the fixed list of tactics and the editor of
// the selected tactic's category, experience and power.
#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

namespace scenwright {

class TForm1;

class TacticsPage {
 public:
  TacticsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  // The list never changes and every value is read on selection.
  void Fill() {}
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  void ListBoxBFClick();
  void ComboBoxBFChange();
  void MaskEditBFChange();
  void SpinEditBFChange();
  void SpdBtnBFSavClick();
  void SpdBtnBFRelClick();
  void EnableTacticEditor();
  void ClearTacticEditor();

  // The current tactic as k + 1 (1..35); 0 = none.
  int CurrentTactic() const { return currentTactic_; }

  s9::ui::ListBox ListBoxBF;
  s9::ui::GroupBox GroupBoxBF1;
  s9::ui::Label Label9, Label10, Label11;
  s9::ui::ComboBox ComboBoxBF;
  s9::ui::MaskEdit MaskEditBF;
  s9::ui::SpinEdit SpinEditBF;
  s9::ui::SpeedButton SpdBtnBFSav, SpdBtnBFRel;

 private:
  ScenTactic CurrentTactic();
  bool HasExperience() const;
  bool HasPower() const;

  TForm1& form_;
  int currentTactic_ = 0;
};

}  // namespace scenwright
