#pragma once
// The forces page (tab 势力).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class ForcesPage {
 public:
  ForcesPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillForces();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
