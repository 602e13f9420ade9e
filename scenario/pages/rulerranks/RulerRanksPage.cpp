/*
 * Shows the ranks in a grid and writes each accepted edit straight into the open document. Filling
 * and editing go through the same column-to-field table, so a column always reads and writes the
 * same field. Grid row r stands for rank r - 1, because row 0 holds the headings. The two buttons
 * act on the whole document through the main form and stay off until the grid is used.
 */
#include "scenario/pages/rulerranks/RulerRanksPage.h"

#include "common/Format.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/SanitizeNumber.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/rulerranks/RulerRanksLayout.h"

namespace scenwright {
RulerRanksPage::RulerRanksPage(TForm1& form, s9::ui::TabSheet& sheet)
    : StringGridG(&sheet, "StringGridG"),
      SpdBtnGSav(&sheet, "SpdBtnGSav"),
      SpdBtnGRel(&sheet, "SpdBtnGRel"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::RulerRanksControls());
  StringGridG.SetSize(layout::kRulerRankGridCols, layout::kRulerRankGridRows);
  StringGridG.SetFixed(1, 1);
  StringGridG.SetEditable(true);
  for (int c = 0; c < layout::kRulerRankGridCols; ++c)
    StringGridG.SetColWidth(c, layout::kRulerRankColWidths[c]);
  StringGridG.OnSetEditText = [this](int col, int row, const std::string& text) {
    StringGridGSetEditText(col, row, text);
  };
  StringGridG.OnSelectCell = [this](int col, int row, bool& canSelect) {
    StringGridGSelectCell(col, row, canSelect);
  };
  StringGridG.OnClick = [this] { StringGridGClick(); };
  SpdBtnGSav.OnClick = [this] { SpdBtnGSavClick(); };
  SpdBtnGRel.OnClick = [this] { SpdBtnGRelClick(); };
  // The grid waits for a fill or an open; the buttons wait longer, for a click or a cell selection
  // in the grid.
  StringGridG.SetEnabled(false);
  SpdBtnGSav.SetEnabled(false);
  SpdBtnGRel.SetEnabled(false);
}

void RulerRanksPage::Create() {
  for (int r = 0; r < layout::kRulerRankGridRows; ++r)
    StringGridG.SetCell(0, r, RulerRankRowHeading(r));
  for (int c = 1; c < layout::kRulerRankGridCols; ++c)
    StringGridG.SetCell(c, 0, RulerRankColumnHeading(c));
}

void RulerRanksPage::FillRulerRanks() {
  // Row 0 is the heading row, so row 1 shows rank 0 and row 9 shows rank 8.
  for (int r = 1; r < layout::kRulerRankGridRows; ++r) {
    const ScenRulerRank rank = form_.Document().RulerRank(r - 1);
    for (int c = 1; c < layout::kRulerRankGridCols; ++c)
      StringGridG.SetCell(
          c, r, s9::Format("%.2d", static_cast<int>(rank.Get(*layout::kRulerRankColumnFields[c]))));
  }
  StringGridG.SetEnabled(true);
}

void RulerRanksPage::ClearForOpen() {
  DisableAll();
}

void RulerRanksPage::EnableAfterOpen() {
  StringGridG.SetEnabled(true);
}

// The grid stays usable after a reload, but the buttons go off until the grid is next clicked or a
// cell is selected.
void RulerRanksPage::ResetAfterReload() {
  StringGridG.SetEnabled(true);
  SpdBtnGSav.SetEnabled(false);
  SpdBtnGRel.SetEnabled(false);
}

void RulerRanksPage::DisableAll() {
  StringGridG.SetEnabled(false);
  SpdBtnGSav.SetEnabled(false);
  SpdBtnGRel.SetEnabled(false);
}

void RulerRanksPage::StringGridGSetEditText(int col, int row, const std::string& text) {
  // Only columns 1 to 2 and rows 1 to 9 map to a field. The column test also keeps the null table
  // entry of column 0 from being dereferenced below.
  if (!form_.Document().Usable() || row < 1 || row >= layout::kRulerRankGridRows || col < 1 ||
      col >= layout::kRulerRankGridCols)
    return;
  // An edit in row 3, column 1 sets the troop limit of rank 2. The sanitized text must hold at
  // least one digit, as std::stoul throws without one.
  form_.Document().RulerRank(row - 1).Set(*layout::kRulerRankColumnFields[col],
                                          std::stoul(SanitizeNumber(text)));
}

void RulerRanksPage::StringGridGSelectCell(int, int, bool&) {
  // Saving and reloading need a document to act on.
  if (!form_.Document().Usable()) return;
  SpdBtnGSav.SetEnabled(true);
  SpdBtnGRel.SetEnabled(true);
}

// Does the same as the selection handler, so a click that selects no new cell also turns the
// buttons on.
void RulerRanksPage::StringGridGClick() {
  if (!form_.Document().Usable()) return;
  SpdBtnGSav.SetEnabled(true);
  SpdBtnGRel.SetEnabled(true);
}

void RulerRanksPage::SpdBtnGSavClick() {
  form_.SavePageDocument(true);
}

void RulerRanksPage::SpdBtnGRelClick() {
  form_.ReloadDocument();
}

}  // namespace scenwright
