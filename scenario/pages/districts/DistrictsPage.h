#pragma once
// The districts page (tab 地域).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class DistrictsPage {
 public:
  DistrictsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillDistricts();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
