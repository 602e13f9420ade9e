#pragma once
// The titles page (tab 爵位).
#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class TitlesPage {
 public:
  TitlesPage(TForm1& form, s9::ui::TabSheet& sheet);

  void Create();
  void Fill();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  s9::ui::ListBox ListBoxGW;

 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;
};

// The fixed lines of ListBoxGW: an empty line, then 19 groups of four title
// lines each followed by a separator (96 lines, 0..95).
std::vector<std::string> TitleListLines();

}  // namespace scenwright
