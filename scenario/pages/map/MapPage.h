#pragma once
// The map page (tab 地图).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class MapPage {
 public:
  MapPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void BuildMapButtons();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
