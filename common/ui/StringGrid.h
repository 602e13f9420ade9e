#pragma once
// VCL TStringGrid: a table of text cells with fixed heading rows and columns.
// Setting cells in code raises nothing. A person's click selects a cell:
// OnSelectCell may refuse it, then OnClick. Editing a cell types key by key
// and raises OnSetEditText with the cell's whole text after every keystroke.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

class StringGrid : public Control {
 public:
  StringGrid(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::StringGrid) {}
  bool CanFocus() const override { return true; }

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetSize(int cols, int rows);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixed(int cols, int rows);
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  void ClearCells();
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height) { rowHeight_ = height; }
  bool Editable() const { return editable_; }
  void SetEditable(bool editable) { editable_ = editable; }
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Program side: moves the selection (raises OnSelectCell, as VCL does).
  bool SelectCell(int col, int row);

  // (col, row, canSelect)
  std::function<void(int, int, bool&)> OnSelectCell;
  // (col, row, text)
  std::function<void(int, int, const std::string&)> OnSetEditText;

  void UserClickCell(int col, int row);
  // Select the cell, open its editor, select all and type `text` key by key.
  void UserEditCell(int col, int row, std::string_view text);
  // Typing into the open editor of the selected cell at the caret: the
  // selection [start, start + length) of the cell's text is replaced key by
  // key (an empty `text` deletes it). Returns the caret's byte offset
  // afterwards (the end when OnSetEditText rewrote the cell).
  std::size_t UserTypeInCell(std::size_t start, std::size_t length, std::string_view text);

 private:
  int cols_ = 0, rows_ = 0, fixedCols_ = 1, fixedRows_ = 1;
  int col_ = 1, row_ = 1;
  int rowHeight_ = 18;
  bool editable_ = false;
  std::vector<std::string> cells_;
  std::vector<int> colWidths_;
};

}  // namespace s9::ui
