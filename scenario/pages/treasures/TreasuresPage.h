#pragma once
// The treasures page (tab 宝物).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class TreasuresPage {
 public:
  TreasuresPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillTreasures();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
