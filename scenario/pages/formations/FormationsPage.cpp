/*
 * Runs the formations page: it builds the controls, fills the grid from the document and writes
 * each edited number straight back. Picking a grid row loads that formation's placement and view
 * into the cell buttons and arrows, and makes it the row that later clicks change. The cursor and
 * the current row are the state shared with the placement and view handlers. A row can be picked
 * only while the cursor is at 5, that is, with no placement half entered.
 */
#include "scenario/pages/formations/FormationsPage.h"

#include <string>

#include "common/Format.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/SanitizeNumber.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/formations/FormationsLayout.h"
#include "scenario/pages/formations/FormationsTexts.h"

namespace scenwright {

// Members are built in the order the class declares them, which puts each group box ahead of the
// buttons, arrows and paint box that take it as parent. Keep that order when adding controls.
FormationsPage::FormationsPage(TForm1& form, s9::ui::TabSheet& sheet)
    : StringGridZhX1(&sheet, "StringGridZhX1"),
      LabelZhX1(&sheet, "LabelZhX1"),
      GroupBoxZhX1(&sheet, "GroupBoxZhX1"),
      SpdBtnZhx0(&GroupBoxZhX1, "SpdBtnZhx0"),
      SpdBtnZhx1(&GroupBoxZhX1, "SpdBtnZhx1"),
      SpdBtnZhx2(&GroupBoxZhX1, "SpdBtnZhx2"),
      SpdBtnZhx3(&GroupBoxZhX1, "SpdBtnZhx3"),
      SpdBtnZhx4(&GroupBoxZhX1, "SpdBtnZhx4"),
      SpdBtnZhx5(&GroupBoxZhX1, "SpdBtnZhx5"),
      SpdBtnZhx6(&GroupBoxZhX1, "SpdBtnZhx6"),
      SpdBtnZhx7(&GroupBoxZhX1, "SpdBtnZhx7"),
      SpdBtnZhx8(&GroupBoxZhX1, "SpdBtnZhx8"),
      GroupBoxZhX2(&sheet, "GroupBoxZhX2"),
      PaintBoxZhX(&GroupBoxZhX2, "PaintBoxZhX"),
      UpDownZhX1(&GroupBoxZhX2, "UpDownZhX1"),
      UpDownZhX2(&GroupBoxZhX2, "UpDownZhX2"),
      SpdBtnZhXSav(&sheet, "SpdBtnZhXSav"),
      SpdBtnZhXRel(&sheet, "SpdBtnZhXRel"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::FormationsControls());
  StringGridZhX1.SetSize(layout::kFormationGridCols, layout::kFormationGridRows);
  // One fixed column and one fixed row keep the headings apart from the editable numbers.
  StringGridZhX1.SetFixed(1, 1);
  StringGridZhX1.SetEditable(true);
  for (int c = 0; c < layout::kFormationGridCols; ++c)
    StringGridZhX1.SetColWidth(c, layout::kFormationColWidth);
  StringGridZhX1.OnSetEditText = [this](int col, int row, const std::string& text) {
    StringGridZhX1SetEditText(col, row, text);
  };
  StringGridZhX1.OnSelectCell = [this](int col, int row, bool& canSelect) {
    StringGridZhX1SelectCell(col, row, canSelect);
  };

  // A group index of its own for each button: each stays down on its own and
  // comes up again when clicked, never releasing another.
  std::array<s9::ui::SpeedButton*, 9> cells = CellButtons();
  for (int n = 0; n < 9; ++n) {
    cells[n]->SetGroupIndex(n + 1);
    cells[n]->SetAllowAllUp(true);
    cells[n]->OnClick = [this, n] { CellButtonClick(n); };
  }

  // The view is drawn with a radius of 4 x distance, so the top position 8 gives 32, which stays
  // inside the 73 pixel wide paint box around its centre at 37. A range of 8 gives the full
  // circle.
  for (s9::ui::UpDown* upDown : {&UpDownZhX1, &UpDownZhX2}) upDown->SetRange(0, 8);
  // The toolkit invalidates the view while the position changes and paints
  // it once the click has settled; the headless paint box paints at once, so
  // the repaint request follows the click handler.
  UpDownZhX1.OnArrowClick = [this](s9::ui::UpDownButton) {
    UpDownZhX1Click();
    UpDownZhX1Changing();
  };
  UpDownZhX2.OnArrowClick = [this](s9::ui::UpDownButton) {
    UpDownZhX2Click();
    UpDownZhX2Changing();
  };
  PaintBoxZhX.OnPaint = [this](s9::ui::Canvas& canvas) { PaintBoxZhXPaint(canvas); };
  SpdBtnZhXSav.OnClick = [this] { SpdBtnZhXSavClick(); };
  SpdBtnZhXRel.OnClick = [this] { SpdBtnZhXRelClick(); };

  // The page starts switched off. EnableAfterOpen wakes just the grid, and picking a row there
  // wakes the rest.
  DisableFormationEditor();
}

// A cursor of 5 means a complete placement, so the first row picked is not refused. Row 0 means
// that no formation is chosen, and the cell and view handlers then store nothing.
void FormationsPage::Create() {
  formationCursor_ = 5;
  currentFormationRow_ = 0;
}

// The position in this array is the cell number stored in a formation's slots, so the order must
// stay 0 to 8.
std::array<s9::ui::SpeedButton*, 9> FormationsPage::CellButtons() {
  return {&SpdBtnZhx0, &SpdBtnZhx1, &SpdBtnZhx2, &SpdBtnZhx3, &SpdBtnZhx4,
          &SpdBtnZhx5, &SpdBtnZhx6, &SpdBtnZhx7, &SpdBtnZhx8};
}

// Takes a grid row, not an entry number: row 18 yields entry 25. Row 0 must not be passed, as its
// entry is -1. The result acts as a handle on the document, so setters called on a local copy
// still change the scenario.
ScenFormation FormationsPage::RowFormation(int row) {
  return form_.Document().Formation(layout::kFormationRows[row].entry);
}

// The headings are written with the numbers: before the first fill the grid
// shows no cell texts at all.
void FormationsPage::FillFormations() {
  for (int c = 0; c < layout::kFormationGridCols; ++c)
    StringGridZhX1.SetCell(c, 0, FormationColumnHeading(c));
  for (int r = 1; r < layout::kFormationGridRows; ++r)
    StringGridZhX1.SetCell(0, r, FormationRowHeading(r));
  // Numbers get at least two digits: 7 shows as "07" and 120 as "120". Both loops start at 1
  // because row 0 has no entry and column 0 has a null field pointer.
  for (int r = 1; r < layout::kFormationGridRows; ++r) {
    const ScenFormation formation = RowFormation(r);
    for (int c = 1; c < layout::kFormationGridCols; ++c)
      StringGridZhX1.SetCell(
          c, r,
          s9::Format("%.2d", static_cast<int>(formation.Get(*layout::kFormationColumnFields[c]))));
  }
}

void FormationsPage::ClearForOpen() {
  DisableFormationEditor();
}

void FormationsPage::EnableAfterOpen() {
  StringGridZhX1.SetEnabled(true);
}

// Everything goes off before the grid comes back on, so the cells and arrows wait until a row is
// picked again.
void FormationsPage::ResetAfterReload() {
  DisableFormationEditor();
  StringGridZhX1.SetEnabled(true);
}

void FormationsPage::DisableAll() {
  DisableFormationEditor();
}

// Stores the edited text in the document as soon as the grid reports it. The bounds test is what
// keeps heading cells out: column 0 would dereference a null field, and row 0 would ask for entry
// -1.
void FormationsPage::StringGridZhX1SetEditText(int col, int row, const std::string& text) {
  if (!form_.Document().Usable() || row < 1 || row >= layout::kFormationGridRows || col < 1 ||
      col >= layout::kFormationGridCols)
    return;
  RowFormation(row).Set(*layout::kFormationColumnFields[col], std::stoul(SanitizeNumber(text)));
}

// Makes the picked row the one whose placement and view are edited, unless the previous placement
// is still incomplete.
void FormationsPage::StringGridZhX1SelectCell(int, int row, bool&) {
  const ScenarioDocument& document = form_.Document();
  if (!document.Usable() || row < 1 || row >= layout::kFormationGridRows) return;
  EnableFormationEditor();
  // After three cells of a new placement the cursor is 3, so the warning appears and the old row
  // stays current. Further cell clicks then go on filling that old row. The editor is enabled
  // before this test so that the cells can be clicked to finish it.
  if (formationCursor_ != 5) {
    form_.ShowWarning(kFivePositionsText);
    return;
  }
  // Each button stays down on its own, so the previous row's cells have to be raised before this
  // row's are marked.
  ReleaseAllCells();
  const ScenFormation formation = RowFormation(row);
  if (layout::kFormationRows[row].positions) {
    std::array<s9::ui::SpeedButton*, 9> cells = CellButtons();
    // Values above 8 name no cell. Empty slots hold 0xFF, which would index far past the nine
    // buttons without this test.
    auto mark = [&cells](int cell) {
      if (cell <= 8) cells[cell]->SetDown(true);
    };
    for (int slot = 0; slot < fields::formation::kSlot.count; ++slot) mark(formation.Slot(slot));
    // The byte after the five slots marks a cell too when it holds one.
    mark(formation.SlotExtra());
  }
  // A full cursor makes the next cell click start a new placement instead of adding to the one
  // shown.
  formationCursor_ = 5;
  currentFormationRow_ = row;
  UpDownZhX1.SetPosition(formation.ViewDistance());
  UpDownZhX2.SetPosition(formation.ViewRange());
  // The paint handler reads both arrow positions and the current row, so the repaint is requested
  // after all three are set.
  PaintBoxZhX.Invalidate();
}

void FormationsPage::SpdBtnZhXSavClick() {
  form_.SavePageDocument(false);
}

void FormationsPage::SpdBtnZhXRelClick() {
  form_.ReloadDocument();
}

void FormationsPage::EnableFormationEditor() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &StringGridZhX1, &SpdBtnZhXSav, &SpdBtnZhXRel, &UpDownZhX1, &UpDownZhX2, &GroupBoxZhX1,
           &GroupBoxZhX2})
    control->SetEnabled(true);
  for (s9::ui::SpeedButton* cell : CellButtons()) cell->SetEnabled(true);
}

// Names the same controls as EnableFormationEditor. A control added to just one of the two lists
// would stay on or off for good.
void FormationsPage::DisableFormationEditor() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &StringGridZhX1, &SpdBtnZhXSav, &SpdBtnZhXRel, &UpDownZhX1, &UpDownZhX2, &GroupBoxZhX1,
           &GroupBoxZhX2})
    control->SetEnabled(false);
  for (s9::ui::SpeedButton* cell : CellButtons()) cell->SetEnabled(false);
}

}  // namespace scenwright
