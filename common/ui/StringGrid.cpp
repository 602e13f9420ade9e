#include "common/ui/StringGrid.h"

namespace s9::ui {
namespace {
const std::string kEmpty;

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

void StringGrid::SetSize(int cols, int rows) {
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  cols_ = cols;
  rows_ = rows;
  colWidths_.resize(cols, 64);
  Changed();
}

void StringGrid::SetFixed(int cols, int rows) {
  fixedCols_ = cols;
  fixedRows_ = rows;
  col_ = fixedCols_;
  row_ = fixedRows_;
  Changed();
}

const std::string& StringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kEmpty;
  return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  cells_[static_cast<std::size_t>(row) * cols_ + col] = std::move(text);
  Changed();
}

void StringGrid::ClearCells() {
  for (auto& cell : cells_) cell.clear();
  Changed();
}

int StringGrid::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidths_[col] : 0;
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= cols_) return;
  colWidths_[col] = width;
  Changed();
}

bool StringGrid::SelectCell(int col, int row) {
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(col, row, canSelect);
  if (!canSelect) return false;
  col_ = col;
  row_ = row;
  Changed();
  return true;
}

void StringGrid::UserClickCell(int col, int row) {
  TakeFocusFromPerson();
  if (col < fixedCols_ || row < fixedRows_) return;  // heading cells are not selectable
  if (SelectCell(col, row) && OnClick) OnClick();
}

void StringGrid::UserEditCell(int col, int row, std::string_view text) {
  UserClickCell(col, row);
  if (!editable_ || col_ != col || row_ != row) return;
  std::string current = Cell(col, row);
  bool selectionAll = !current.empty();
  auto typed = [&](std::string next) {
    SetCell(col, row, std::move(next));
    if (OnSetEditText) OnSetEditText(col, row, Cell(col, row));
  };
  if (text.empty()) {
    if (selectionAll) typed("");
    return;
  }
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string character(text.substr(i, n));
    i += n;
    if (character == "\n") continue;
    typed(selectionAll ? character : Cell(col, row) + character);
    selectionAll = false;
  }
}

}  // namespace s9::ui
