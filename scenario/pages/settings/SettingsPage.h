#pragma once
// The scenario settings page (tab 剧本): the start date, the default
// scenario number and the age-limit switch of the scenario header.
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class SettingsPage {
 public:
  SettingsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create() {}
  void FillScenarioSettings();
  void ClearForOpen() {}
  void EnableAfterOpen() {}
  void ResetAfterReload() {}
  void DisableAll();

  void sejb1Enter();
  void sejb1Change();
  void sejb2Change();
  void CheckBoxjb1Click();

  s9::ui::Label Label41;
  s9::ui::SpinEdit sejb1;
  s9::ui::Label Label43;
  s9::ui::SpinEdit sejb2;
  s9::ui::CheckBox CheckBoxjb1;
  s9::ui::SpeedButton spdbtnjbrel, spdbtnjbsav;

 private:
  void SetPageEnabled(bool enabled);

  TForm1& form_;
  // While the fill puts the file's values in, nothing is written back even
  // if an editor has the focus (a reload pressed while editing).
  bool filling_ = false;
};

}  // namespace scenwright
