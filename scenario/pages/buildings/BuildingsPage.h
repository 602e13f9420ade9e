#pragma once
// The buildings page (tab 建筑).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class BuildingsPage {
 public:
  BuildingsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void Fill();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
