#pragma once
// The formations page (tab 阵型): the grid of formation numbers, the
// placement of the selected formation on the nine cells and its attack view.
#include <array>
#include <cstddef>

#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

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

  void StringGridZhX1SetEditText(int col, int row, const std::string& text);
  void StringGridZhX1SelectCell(int col, int row, bool& canSelect);
  void CellButtonClick(int cell);  // SpdBtnZhx0Click … SpdBtnZhx8Click
  void UpDownZhX1Click();
  void UpDownZhX2Click();
  void UpDownZhX1Changing();
  void UpDownZhX2Changing();
  void PaintBoxZhXPaint(s9::ui::Canvas& canvas);
  void SpdBtnZhXSavClick();
  void SpdBtnZhXRelClick();
  void EnableFormationEditor();
  void DisableFormationEditor();

  // How many positions of the current placement have been entered (0..5).
  int FormationCursor() const { return formationCursor_; }
  // The grid row whose placement and view are being edited (1..20; 0 = none).
  int CurrentFormationRow() const { return currentFormationRow_; }

  s9::ui::StringGrid StringGridZhX1;
  s9::ui::Label LabelZhX1;
  s9::ui::GroupBox GroupBoxZhX1;
  s9::ui::SpeedButton SpdBtnZhx0, SpdBtnZhx1, SpdBtnZhx2, SpdBtnZhx3, SpdBtnZhx4, SpdBtnZhx5,
      SpdBtnZhx6, SpdBtnZhx7, SpdBtnZhx8;
  s9::ui::GroupBox GroupBoxZhX2;
  s9::ui::PaintBox PaintBoxZhX;
  s9::ui::UpDown UpDownZhX1, UpDownZhX2;
  s9::ui::SpeedButton SpdBtnZhXSav, SpdBtnZhXRel;

 private:
  std::array<s9::ui::SpeedButton*, 9> CellButtons();
  ScenFormation RowFormation(int row);
  void ReleaseAllCells();
  using FormationSetter = void (ScenFormation::*)(std::uint32_t) const;
  void StoreView(s9::ui::UpDown& upDown, FormationSetter set);

  TForm1& form_;
  int formationCursor_ = 5;
  int currentFormationRow_ = 0;
};

}  // namespace scenwright
