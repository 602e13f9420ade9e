// The string grid as a report-view list: the fixed row is the header, each
// further row a line. A click selects the cell; in an editable grid a double
// click or F2 opens an edit over the cell whose typing reaches the grid key
// by key, as the grid's own in-place editor does.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include "common/ui/StringGrid.h"
#include "common/win32/WideText.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/ReportRows.h"
#include "gui/win32/TypedChange.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

// The fixed row's cells as TStringGrid draws them: a raised cell, the text
// 2 px in and clipped at the cell's edge, never cut short with "..." (Wine's
// header leaves a 45 px column less room than "官位" needs).
void DrawFixedCell(const NMCUSTOMDRAW& draw) {
  wchar_t text[256] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = 256;
  HWND header = draw.hdr.hwndFrom;
  if (!Header_GetItem(header, static_cast<int>(draw.dwItemSpec), &item)) return;
  HDC dc = draw.hdc;
  // The header goes on using this DC for its other cells, so the font, colours and clip region set
  // below are undone together by RestoreDC.
  const int saved = SaveDC(dc);
  RECT cell = draw.rc;
  FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &cell, EDGE_RAISED, BF_RECT | BF_SOFT);
  RECT inner = cell;
  InflateRect(&inner, -2, -2);
  IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  if (HFONT font = reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)))
    SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(header) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The text is centred on the whole cell, not on the clipped inner part. For a cell from x = 0 to
  // 45, drawing is clipped to 2..43 and the text starts at 2; DT_NOCLIP leaves the cutting to that
  // clip region.
  RECT line = cell;
  line.left += 2;
  DrawTextW(dc, text, -1, &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  RestoreDC(dc, saved);
}

// Takes the header's custom-draw notices before the list view sees them.
LRESULT CALLBACK FixedRowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
  // The header is a child of the list view and sends its notices there, which is why the subclass
  // sits on the list view and not on the header.
  if (message == WM_NOTIFY) {
    auto* notice = reinterpret_cast<NMHDR*>(lParam);
    if (notice->code == NM_CUSTOMDRAW && notice->hwndFrom == ListView_GetHeader(hwnd)) {
      auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
      switch (draw->dwDrawStage) {
        case CDDS_PREPAINT:
          // Without this answer the header sends no CDDS_ITEMPREPAINT, and DrawFixedCell would not
          // be reached.
          return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
          DrawFixedCell(*draw);
          // Keeps the header from drawing its own cell over the one just painted.
          return CDRF_SKIPDEFAULT;
      }
      return CDRF_DODEFAULT;
    }
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// Shows a ui::StringGrid in a list view. Update copies the grid into the control and into shown_,
// from which DrawItem paints; Notify and ChildCommand turn clicks and typing into the grid's
// User... actions. At most one in-place editor exists, held in editor_.
class GridNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(WC_LISTVIEWW,
         kChild | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED,
         host, WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(
        hwnd_, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    RouteChildNotifications(hwnd_);
    SetWindowSubclass(hwnd_, FixedRowProc, 4, 0);
  }
  LRESULT Notify(NMHDR* header, bool& handled) override {
    auto* grid = static_cast<ui::StringGrid*>(&Control());
    switch (header->code) {
      case NM_CLICK:
      case NM_DBLCLK: {
        // The hit test supplies the column as well as the line. A click below the last line gives
        // iItem -1 and is ignored.
        LVHITTESTINFO hit{};
        hit.pt = reinterpret_cast<NMITEMACTIVATE*>(header)->ptAction;
        ListView_SubItemHitTest(hwnd_, &hit);
        if (hit.iItem < 0) return 0;
        const int col = hit.iSubItem, row = hit.iItem + grid->FixedRows();
        // A single click is passed on even for the current cell, while a double click selects only
        // if the cell is not current yet, so its first click is not repeated.
        if (col != grid->Col() || row != grid->Row() || header->code == NM_CLICK)
          Person([grid, col, row] { grid->UserClickCell(col, row); });
        // Any Person action may end the control, so Alive is asked again before the grid is used
        // further.
        if (header->code == NM_DBLCLK && Alive()) {
          if (grid->OnDblClick) Person([grid] { grid->UserDblClick(); });
          if (Alive() && grid->Editable()) OpenEditor();
        }
        return 0;
      }
      case LVN_KEYDOWN:
        if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_F2 && grid->Editable())
          OpenEditor();
        return 0;
      case NM_SETFOCUS:
        PersonFocuses();
        return 0;
      // Update's own selection changes raise this notice too, so it is not taken as an action of
      // the person.
      case LVN_ITEMCHANGED:
        return 0;
    }
    handled = false;
    return 0;
  }
  // A line outside shown_ is painted as an empty row. The font colour holds red in its high byte,
  // whereas COLORREF holds it in the low one, so the parts are taken out singly: 0xFF8000 becomes
  // RGB(255, 128, 0).
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    const int line = static_cast<int>(item->itemID);
    static const std::vector<std::string> none;
    const ui::Color color = Control().GetFont().color;
    DrawReportRow(hwnd_, *item,
                  line >= 0 && line < static_cast<int>(shown_.size()) ? shown_[line] : none, true,
                  RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF), true);
    return true;
  }
  // Finds how the edit's text differs from the grid's cell, hands that difference to the grid,
  // then copies the cell back, since the grid may have kept something other than what was typed.
  void ChildCommand(HWND child, int code) override {
    if (child != editor_ || code != EN_CHANGE || editorRefreshing_) return;
    auto* grid = static_cast<ui::StringGrid*>(&Control());
    // One extra character makes room for the terminating null; the second resize trims the string
    // to what was copied.
    std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(editor_)) + 1, L'\0');
    shown.resize(static_cast<std::size_t>(
        GetWindowTextW(editor_, shown.data(), static_cast<int>(shown.size()))));
    const TypedChange change =
        ChangeBetween(shown, win32::Wide(grid->Cell(grid->Col(), grid->Row())));
    std::size_t caret = 0;
    // The captures by reference rely on Person running the action before it returns; caret is read
    // just below.
    Person([grid, &change, &caret] {
      caret = grid->UserTypeInCell(change.from, change.length, change.typed);
    });
    // The action may have removed the control or closed the editor.
    if (!Alive() || !editor_) return;
    const std::string& now = grid->Cell(grid->Col(), grid->Row());
    const std::wstring text = win32::Wide(now);
    // SetWindowTextW on an edit sends EN_CHANGE before it returns, and the flag stops that from
    // coming back in here as typing.
    editorRefreshing_ = true;
    if (text != shown) SetWindowTextW(editor_, text.c_str());
    editorRefreshing_ = false;
    // The caret counts bytes of the cell's string, but EM_SETSEL counts wide characters. After a
    // first character of three bytes that widens to one unit, caret 3 becomes position 1. A caret
    // past the end is clamped.
    const std::size_t at = win32::Wide(now.substr(0, std::min(caret, now.size()))).size();
    SendMessageW(editor_, EM_SETSEL, at, at);
  }

 protected:
  // Runs after changes to the grid and writes only what differs from the control or from shown_.
  // Columns come first, because the cell texts need them.
  void Update() override {
    auto& grid = static_cast<ui::StringGrid&>(Control());
    if (grid.DefaultRowHeight() != rowHeight_) {
      rowHeight_ = grid.DefaultRowHeight();
      SetReportRowHeight(hwnd_, rowHeight_);
    }
    const int cols = grid.ColCount(), fixed = grid.FixedRows();
    // The fixed row is the list view's header; a grid without one (the
    // map's single row) has none, or it would cover that row.
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const LONG header = fixed > 0 ? style & ~LVS_NOCOLUMNHEADER : style | LVS_NOCOLUMNHEADER;
    if (header != style) SetWindowLongW(hwnd_, GWL_STYLE, header);
    if (cols != shownCols_) {
      while (Header_GetItemCount(ListView_GetHeader(hwnd_)) > 0) ListView_DeleteColumn(hwnd_, 0);
      for (int c = 0; c < cols; ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = grid.ColWidth(c);
        column.pszText = const_cast<wchar_t*>(L"");
        ListView_InsertColumn(hwnd_, c, &column);
      }
      shownCols_ = cols;
      // Deleting the columns dropped their texts, so each line has to count as not yet written.
      shown_.clear();
    }
    for (int c = 0; c < cols; ++c) {
      if (ListView_GetColumnWidth(hwnd_, c) != grid.ColWidth(c))
        ListView_SetColumnWidth(hwnd_, c, grid.ColWidth(c));
      std::wstring title = fixed > 0 ? win32::Wide(grid.Cell(c, 0)) : L"";
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT;
      column.pszText = title.data();
      ListView_SetColumn(hwnd_, c, &column);
    }
    // Ten rows with one fixed leave nine lines; a grid with fewer rows than fixed ones gives zero,
    // not a negative count.
    const int lines = std::max(0, grid.RowCount() - fixed);
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    while (ListView_GetItemCount(hwnd_) > lines)
      ListView_DeleteItem(hwnd_, ListView_GetItemCount(hwnd_) - 1);
    // Entries of deleted lines must go too: a line added again later would otherwise match its old
    // entry and stay blank in the control.
    shown_.resize(std::min<std::size_t>(shown_.size(), lines));
    for (int line = 0; line < lines; ++line) {
      if (line >= ListView_GetItemCount(hwnd_)) {
        LVITEMW add{};
        add.mask = LVIF_TEXT;
        add.iItem = line;
        add.pszText = const_cast<wchar_t*>(L"");
        ListView_InsertItem(hwnd_, &add);
      }
      std::vector<std::string> cells;
      for (int c = 0; c < cols; ++c) cells.push_back(grid.Cell(c, line + fixed));
      // The new entry is empty, so it differs from any row with columns and the row gets written.
      if (line >= static_cast<int>(shown_.size())) shown_.emplace_back();
      if (shown_[line] != cells) {
        for (int c = 0; c < cols; ++c) {
          std::wstring text = win32::Wide(cells[c]);
          ListView_SetItemText(hwnd_, line, c, text.data());
        }
        shown_[line] = std::move(cells);
      }
      // While the current row is a fixed one, no line matches and the selection is cleared.
      const UINT state = line + fixed == grid.Row() ? LVIS_SELECTED | LVIS_FOCUSED : 0;
      if (ListView_GetItemState(hwnd_, line, LVIS_SELECTED | LVIS_FOCUSED) != state)
        ListView_SetItemState(hwnd_, line, state, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    if (grid.Row() >= fixed) ListView_EnsureVisible(hwnd_, grid.Row() - fixed, FALSE);
    // Painting was held back by WM_SETREDRAW, so the changed lines need an explicit repaint.
    InvalidateRect(hwnd_, nullptr, FALSE);
    // The editor belongs to the cell it was opened on and closes once the grid's current cell is
    // another.
    if (editor_ && (grid.Col() != editCol_ || grid.Row() != editRow_)) CloseEditor();
  }

 private:
  void OpenEditor() {
    auto& grid = static_cast<ui::StringGrid&>(Control());
    const int line = grid.Row() - grid.FixedRows();
    // A fixed row is the header and has no line to lay an editor over.
    if (line < 0) return;
    RECT cell{};
    ListView_GetSubItemRect(hwnd_, line, grid.Col(), LVIR_LABEL, &cell);
    if (grid.Col() == 0) cell.right = cell.left + ListView_GetColumnWidth(hwnd_, 0);
    CloseEditor();
    editCol_ = grid.Col();
    editRow_ = grid.Row();
    editor_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                              cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                              hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(editor_, WM_SETFONT, SendMessageW(hwnd_, WM_GETFONT, 0, 0), FALSE);
    // Filling in the cell's present text must not reach the grid as typing.
    editorRefreshing_ = true;
    SetWindowTextW(editor_, win32::Wide(grid.Cell(editCol_, editRow_)).c_str());
    editorRefreshing_ = false;
    // Selects the whole text, so the first key typed replaces it.
    SendMessageW(editor_, EM_SETSEL, 0, -1);
    SetWindowSubclass(editor_, EditorKeys, 3, reinterpret_cast<DWORD_PTR>(this));
    SetFocus(editor_);
  }
  // Clears editor_ and takes the subclass off before destroying the window: losing the focus on
  // the way would otherwise send WM_KILLFOCUS to EditorKeys and close the editor a second time.
  void CloseEditor() {
    if (!editor_) return;
    HWND editor = editor_;
    editor_ = nullptr;
    RemoveWindowSubclass(editor, EditorKeys, 3);
    DestroyWindow(editor);
  }
  static LRESULT CALLBACK EditorKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
    auto* node = reinterpret_cast<GridNode*>(self);
    // Claims Enter and Escape, which dialog keyboard handling would otherwise take for its
    // buttons.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
    if ((message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) ||
        message == WM_KILLFOCUS) {
      // The default handling comes first because CloseEditor destroys this window; after it hwnd
      // may no longer be used.
      LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      HWND grid = node->hwnd_;
      PostMessageW(grid, WM_NULL, 0, 0);
      node->CloseEditor();
      // On WM_KILLFOCUS the focus is already going elsewhere and is left there; after Enter or
      // Escape it returns to the list.
      if (message == WM_KEYDOWN) SetFocus(grid);
      return result;
    }
    if (message == WM_CHAR && (wParam == VK_RETURN || wParam == VK_ESCAPE)) return 0;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }

  // -1 matches no column count, so the first Update builds the columns.
  int shownCols_ = -1;
  // The cell texts last written, one entry for each list line; fixed rows are not in it.
  std::vector<std::vector<std::string>> shown_;
  HWND editor_ = nullptr;
  int editCol_ = -1, editRow_ = -1;
  int rowHeight_ = 0;
  bool editorRefreshing_ = false;
};

}  // namespace

std::unique_ptr<Node> MakeGridNode(Renderer& renderer, ui::Control& control) {
  return std::make_unique<GridNode>(renderer, control);
}

}  // namespace s9::win32gui
