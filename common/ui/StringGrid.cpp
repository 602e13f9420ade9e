/*
 * Keeps a table of text cells in one row-by-row vector, with column widths and one selected cell
 * beside it. Program calls change this state directly, while the person's calls first ask
 * PersonCanReach, then take the focus and raise the callbacks. UserEditCell chains the others: it
 * clicks the cell, then types over its whole text, one SetCell and one OnSetEditText per
 * character.
 */
#include "common/ui/StringGrid.h"

#include <algorithm>

#include "common/Utf8.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {
namespace {
// Cell returns a reference, so the empty answer for a position outside the table needs a string
// that outlives the call.
const std::string kEmpty;

}  // namespace

void StringGrid::SetSize(int cols, int rows) {
  // An index depends on the column count, so texts move one by one while cols_ still holds the old
  // count: going from 3 to 5 columns, column 1 of row 2 moves from index 7 to 11.
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r) * cols + c] =
          std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  cols_ = cols;
  rows_ = rows;
  // Columns that remain keep their width; only added ones get 64.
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
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  if (col < fixedCols_ || row < fixedRows_) return;  // heading cells are not selectable
  if (SelectCell(col, row) && OnClick) OnClick();
}

void StringGrid::UserEditCell(int col, int row, std::string_view text) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  UserClickCell(col, row);
  // The click may have been refused, or a handler may have moved the selection; the text must not
  // land in another cell.
  if (col_ != col || row_ != row) return;
  UserTypeInCell(0, Cell(col, row).size(), text);
}

std::size_t StringGrid::UserTypeInCell(std::size_t start, std::size_t length,
                                       std::string_view text) {
  if (!PersonCanReach()) return std::min(start, Cell(col_, row_).size());
  PersonAction action(*this, PersonAction::Typing);
  TakeFocusFromPerson();
  // Copied because OnSetEditText may move the selection while the remaining characters still
  // belong to this cell.
  const int col = col_, row = row_;
  // Start is limited first, so the subtraction below cannot wrap: in "abc", start 5 and length 2
  // become 3 and 0.
  start = std::min(start, Cell(col, row).size());
  length = std::min(length, Cell(col, row).size() - start);
  if (!editable_) return start + length;
  // Only the first keystroke replaces the selection, since length is then 0. Typing "xy" over "bc"
  // in "abcd" gives "axd" with the caret at 2, then "axyd" with it at 3.
  auto keystroke = [&](const std::string& piece) {
    const std::string& current = Cell(col, row);
    std::string next = current.substr(0, start) + piece + current.substr(start + length);
    SetCell(col, row, next);
    if (OnSetEditText) OnSetEditText(col, row, Cell(col, row));
    start = Cell(col, row) == next ? start + piece.size() : Cell(col, row).size();
    length = 0;
  };
  if (text.empty()) {
    if (length > 0) keystroke("");
    return start;
  }
  for (std::string character : SplitCharacters(text)) {
    if (character == "\n") continue;
    keystroke(character);
  }
  return start;
}

}  // namespace s9::ui
