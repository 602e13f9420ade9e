#pragma once
// The scenario settings page (tab 剧本).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class SettingsPage {
 public:
  SettingsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillScenarioSettings();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
