#pragma once
// The ruler ranks page (tab 官位): the troop limit and the reputation needed
// for each rank, in one editable grid.
#include <string>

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

  void StringGridGSetEditText(int col, int row, const std::string& text);
  void StringGridGSelectCell(int col, int row, bool& canSelect);
  void StringGridGClick();
  void SpdBtnGSavClick();
  void SpdBtnGRelClick();

  s9::ui::StringGrid StringGridG;
  s9::ui::SpeedButton SpdBtnGSav, SpdBtnGRel;

 private:
  TForm1& form_;
};

}  // namespace scenwright
