#pragma once
// The ruler ranks page (tab 官位).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class RulerRanksPage {
 public:
  RulerRanksPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillRulerRanks();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
