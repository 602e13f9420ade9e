#pragma once
// The buildings page (tab 建筑): cost, durability and healing of each kind
// of building, with the editors that apply to the selected kind.
#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

namespace scenwright {

class TForm1;

class BuildingsPage {
 public:
  BuildingsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  // The list never changes and every value is read on selection.
  void Fill() {}
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  void ListBoxJZClick();
  void SpinEditJZFYChange();
  void SpinEditJZNJChange();
  void SpinEditJZHFChange();
  void SpdBtnJZSavClick();
  void SpdBtnJZRelClick();
  void EnableBuildingEditor();
  void ClearBuildingEditor();

  // The selected list line (building kind + 1); 0 = none.
  int CurrentLine() const { return currentLine_; }

  s9::ui::Label Label15;
  s9::ui::ListBox ListBoxJZ;
  s9::ui::GroupBox GroupBoxJZ;
  s9::ui::Label Label12, Label13, Label14;
  s9::ui::SpinEdit SpinEditJZFY, SpinEditJZNJ, SpinEditJZHF;
  s9::ui::SpeedButton SpdBtnJZSav, SpdBtnJZRel;

 private:
  ScenBuilding CurrentBuilding();

  TForm1& form_;
  int currentLine_ = 0;
};

}  // namespace scenwright
