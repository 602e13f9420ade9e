/*
 * Gives report-view lists a row height of their own and paints their rows. The height is stored on
 * the list as a window property, together with a control number by which WM_MEASUREITEM, which
 * carries no window handle, can be traced back to the list. SetReportRowHeight must therefore run
 * before MeasureReportRow can answer; DrawReportRow works independently of both.
 */
#include "gui/win32/ReportRows.h"

// (after windows.h, which it needs)
#include <commctrl.h>

#include "common/win32/WideText.h"
#include "gui/win32/LineMetrics.h"

namespace s9::win32gui {
namespace {

constexpr wchar_t kRowHeight[] = L"WrightRowHeight";
// The control number WM_MEASUREITEM names the list by.
int nextId = 0x7000;

}  // namespace

void SetReportRowHeight(HWND list, int height) {
  // The number is given once, on the first call, and must differ between lists of one host, or
  // GetDlgItem could find the wrong one.
  if (!GetPropW(list, kRowHeight)) SetWindowLongPtrW(list, GWLP_ID, nextId++);
  SetPropW(list, kRowHeight, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(height)));
  // The list asks its row height again when its size changes.
  RECT r{};
  GetWindowRect(list, &r);
  const int width = r.right - r.left, outer = r.bottom - r.top;
  constexpr UINT kFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  // Setting the same size would change nothing, so the list grows by one pixel and shrinks back,
  // say 200 to 201 to 200. The property must already be stored, as the list asks during these
  // calls.
  SetWindowPos(list, nullptr, 0, 0, width, outer + 1, kFlags);
  SetWindowPos(list, nullptr, 0, 0, width, outer, kFlags);
}

bool MeasureReportRow(HWND host, MEASUREITEMSTRUCT* item) {
  if (item->CtlType != ODT_LISTVIEW) return false;
  HWND list = GetDlgItem(host, static_cast<int>(item->CtlID));
  // An unmarked list has no property, which reads as 0 and is refused below.
  const auto height = reinterpret_cast<INT_PTR>(list ? GetPropW(list, kRowHeight) : nullptr);
  if (height <= 0) return false;
  item->itemHeight = static_cast<UINT>(height);
  return true;
}

void DrawReportRow(HWND list, const DRAWITEMSTRUCT& item, const std::vector<std::string>& cells,
                   bool wholeRow, COLORREF text, bool gridLines) {
  HDC dc = item.hDC;
  const int row = static_cast<int>(item.itemID);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = GetFocus() == list;
  const bool enabled = IsWindowEnabled(list) != 0;
  HWND header = ListView_GetHeader(list);
  const int columns = header ? Header_GetItemCount(header) : 1;
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  const LineMetrics& m = FontLines(font);
  SetBkMode(dc, TRANSPARENT);
  RECT first{};
  for (int column = 0; column < columns; ++column) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, column, LVIR_BOUNDS, &cell);
    if (column == 0) {
      // The first column's bounds are the whole row's.
      cell.right = cell.left + ListView_GetColumnWidth(list, 0);
      first = cell;
    }
    // With wholeRow false, only the first cell shows the selection.
    const bool lit = selected && (wholeRow || column == 0);
    // Without the focus the selection shows in the face colour.
    FillRect(dc, &cell,
             GetSysColorBrush(!lit      ? COLOR_WINDOW
                              : focused ? COLOR_HIGHLIGHT
                                        : COLOR_BTNFACE));
    if (gridLines) {
      // FillRect leaves out the right and bottom edges, so a cell from 100 to 180 gets a line one
      // pixel wide at 179.
      RECT right{cell.right - 1, cell.top, cell.right, cell.bottom};
      RECT bottom{cell.left, cell.bottom - 1, cell.right, cell.bottom};
      FillRect(dc, &right, GetSysColorBrush(COLOR_BTNSHADOW));
      FillRect(dc, &bottom, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    // Columns without text still got their background and grid lines above.
    if (column >= static_cast<int>(cells.size())) continue;
    SetTextColor(dc, !enabled         ? GetSysColor(COLOR_GRAYTEXT)
                     : lit && focused ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                      : text);
    LVCOLUMNW format{};
    format.mask = LVCF_FMT;
    ListView_GetColumn(list, column, &format);
    const std::wstring shown = win32::Wide(cells[column]);
    RECT area{cell.left + 2, cell.top, cell.right - 2, cell.bottom};
    SIZE extent{};
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
    // For a cell from 100 to 180 the text area is 102 to 178, so right-aligned text 30 wide starts
    // at 148. Centred columns are drawn from the left.
    const int x =
        (format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? area.right - extent.cx : area.left;
    // Centres the line step in the cell, then moves from the baseline up to the text's top. With
    // height 20, step 16, baseline 13 and ascent 12, the text starts 2 + 13 - 12 = 3 below the
    // cell's top.
    const int y = cell.top + (cell.bottom - cell.top - m.step) / 2 + m.baseline - m.ascent;
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &area, shown.c_str(), static_cast<UINT>(shown.size()),
                nullptr);
  }
  if ((item.itemState & ODS_FOCUS) && focused) {
    RECT frame = wholeRow ? item.rcItem : first;
    DrawFocusRect(dc, &frame);
  }
  if (old) SelectObject(dc, old);
}

}  // namespace s9::win32gui
