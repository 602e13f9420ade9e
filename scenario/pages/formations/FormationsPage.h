#pragma once
// The formations page (tab 阵型).
#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class FormationsPage {
 public:
  FormationsPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void FillFormations();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

}  // namespace scenwright
