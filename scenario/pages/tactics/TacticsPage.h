#pragma once
// The tactics page (tab 兵法).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class TacticsPage {
 public:
  TacticsPage(TForm1& form, s9::ui::TabSheet& sheet);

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
