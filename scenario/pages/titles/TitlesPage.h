#pragma once
// The titles page (tab 爵位): troops, class, salary and ability bonus of
// each officer title.
#include <cstdint>

#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"
#include "scenario/pages/titles/TitlesLayout.h"

namespace scenwright {

class TForm1;

class TitlesPage {
 public:
  TitlesPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  // The list never changes (but for the about box's extra line) and every
  // value is read on selection.
  void Fill() {}
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  void ListBoxGWClick();
  void SpinEditGWDBChange();
  void SpinEditGWFLChange();
  void SpinEditGWNLChange();
  void ComboBoxGWChange();
  void ChBGWTClick();
  void ChBGWWClick();
  void ChBGWZClick();
  void ChBGWHClick();
  void SpdBtnGWSavClick();
  void SpdBtnGWRelClick();
  void EnableTitleEditor();
  void ClearTitleEditor();

  // The current title as entry k + 1; 0 = none.
  int CurrentTitle() const { return currentTitle_; }

  s9::ui::ListBox ListBoxGW;
  s9::ui::GroupBox GroupBoxGW1;
  s9::ui::Label Label20, Label16, Label17;
  s9::ui::ComboBox ComboBoxGW;
  s9::ui::SpinEdit SpinEditGWDB, SpinEditGWFL;
  s9::ui::GroupBox GroupBoxGW2;
  s9::ui::GroupBox PanelGW;
  s9::ui::CheckBox ChBGWT, ChBGWW, ChBGWZ, ChBGWH;
  s9::ui::Label Label18;
  s9::ui::SpinEdit SpinEditGWNL;
  s9::ui::SpeedButton SpdBtnGWRel, SpdBtnGWSav;

 private:
  ScenTitle CurrentTitle();
  void AbilityBoxClick(s9::ui::CheckBox& box, int bit);

  TForm1& form_;
  int currentTitle_ = 0;
  std::uint8_t abilities_ = 0;  // the remembered ability byte of the current title
};

}  // namespace scenwright
