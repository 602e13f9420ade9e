#pragma once
// The cities page (tab 城市).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class CitiesPage {
 public:
  CitiesPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillCities();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
