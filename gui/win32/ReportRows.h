#pragma once
// The rows of a report-view list drawn by its node (LVS_OWNERDRAWFIXED), so
// each row has the height the headless control asks for whatever the
// font's cell, with its text placed as labels place theirs.
#include <windows.h>

#include <string>
#include <vector>

namespace s9::win32gui {

// Marks `list` as the owner-drawn list answering WM_MEASUREITEM with `height`.
void SetReportRowHeight(HWND list, int height);
// The answer to a WM_MEASUREITEM that reached `host`; false if it is for
// none of the lists SetReportRowHeight marked.
bool MeasureReportRow(HWND host, MEASUREITEMSTRUCT* item);

// One row: the cells in the columns' alignments, the row highlighted when
// selected (the whole row, or the first cell only), the focus frame, and
// with `gridLines` each cell's right and bottom edge, as a grid draws them.
void DrawReportRow(HWND list, const DRAWITEMSTRUCT& item, const std::vector<std::string>& cells,
                   bool wholeRow, COLORREF text, bool gridLines = false);

}  // namespace s9::win32gui
