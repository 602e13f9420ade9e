// Lists: list boxes, drop-down combo boxes (owner-drawn where they show
// colour swatches) and the report-view list view. The native list shows the
// headless rows and selection; clicks and keys become the User... actions.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "common/ui/ComboBox.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "common/win32/WideText.h"
#include "gui/win32/LineMetrics.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/ReportRows.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
// Posted by KeyWatch to its own list view, to read the selection after a key has been handled.
constexpr UINT kReadSelection = WM_APP + 7;

// Asks the control for its font each time, so a changed font shows in the next Update.
const LineMetrics& ListLines(HWND hwnd) {
  return FontLines(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
}

// Shows a ui::ListBox. The native control holds the strings, selection and scroll position, while
// shown_ holds the texts last written, which DrawItem paints and Update compares with the box's
// items.
class ListBoxNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    // Whether several rows can be selected is fixed here, at creation. LBS_NOINTEGRALHEIGHT keeps
    // the height at the given bounds; otherwise the control would shrink to a whole number of
    // rows.
    auto& box = static_cast<ui::ListBox&>(Control());
    // Drawn by the node, so its lines are spaced and their text placed as
    // the described programs show them, whatever the font's cell.
    Make(L"LISTBOX",
         kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS |
             LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | (box.MultiSelect() ? LBS_EXTENDEDSEL : 0),
         host, WS_EX_CLIENTEDGE);
  }
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    HDC dc = item->hDC;
    const RECT& line = item->rcItem;
    // DrawFocusRect inverts pixels, so the same call both draws and removes the rectangle; the row
    // beneath needs no repainting.
    if (item->itemAction == ODA_FOCUS) {
      DrawFocusRect(dc, &line);
      return true;
    }
    const int row = static_cast<int>(item->itemID);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const bool enabled = Control().Enabled();
    // A disabled list shows its selected rows without the highlight, and their text in grey below.
    FillRect(dc, &line, GetSysColorBrush(selected && enabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty list that has the focus asks for item -1; only the background and focus mark are
    // drawn then.
    if (row >= 0 && row < static_cast<int>(shown_.size())) {
      HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
      HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
      const ui::Color color = Control().GetFont().color;
      SetTextColor(dc, !enabled   ? GetSysColor(COLOR_GRAYTEXT)
                       : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                  : RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
      SetBkMode(dc, TRANSPARENT);
      const LineMetrics& m = FontLines(font);
      const std::wstring text = win32::Wide(shown_[row]);
      const int saved = SaveDC(dc);
      IntersectClipRect(dc, line.left, line.top, line.right, line.bottom);
      // Tabs stop where the list asks, counted from the text's left edge as
      // the Qt lists count them; else every eight average characters.
      const int x = line.left + 1;
      // A positive width is passed as one stop, which Windows repeats at each multiple; the last
      // argument of the call makes them count from x.
      INT tab = static_cast<ui::ListBox&>(Control()).TabWidth();
      // Text is placed by its top, so this puts the baseline at the measured height. With baseline
      // 15 and ascent 17 it starts 2 px above the row, and the clip region keeps it out of the
      // neighbouring row.
      TabbedTextOutW(dc, x, line.top + m.baseline - m.ascent, text.c_str(),
                     static_cast<int>(text.size()), tab > 0 ? 1 : 0, tab > 0 ? &tab : nullptr, x);
      RestoreDC(dc, saved);
      if (old) SelectObject(dc, old);
    }
    if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &line);
    return true;
  }
  void Command(int code) override {
    auto* box = static_cast<ui::ListBox*>(&Control());
    // The caret row is the one last clicked or moved to, which also names a single row when
    // several are selected.
    const int row = static_cast<int>(SendMessageW(hwnd_, LB_GETCARETINDEX, 0, 0));
    if (code == LBN_SETFOCUS) {
      PersonFocuses();
    } else if (code == LBN_SELCHANGE && row >= 0) {
      Person([box, row] { box->UserClickRow(row); });
    } else if (code == LBN_DBLCLK && row >= 0) {
      Person([box, row] { box->UserDblClickRow(row); });
    }
  }

 protected:
  void Update() override {
    auto& box = static_cast<ui::ListBox&>(Control());
    const int line = ListLines(hwnd_).step;
    // All rows share one height in a fixed owner-drawn list, so it is set once, under index 0.
    if (SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0) != line)
      SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, line);
    // Any difference refills the whole list. LB_RESETCONTENT also drops the selection and the
    // scroll position, which is why both are set after this block. These messages send no
    // LBN_SELCHANGE, so nothing returns as a click.
    if (box.Items() != shown_) {
      SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
      SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
      for (const std::string& item : box.Items())
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(item).c_str()));
      SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(hwnd_, nullptr, TRUE);
      shown_ = box.Items();
    }
    const int count = static_cast<int>(shown_.size());
    if (box.MultiSelect()) {
      // LB_GETSEL takes the row first, but LB_SETSEL takes the new state first and the row second.
      for (int row = 0; row < count; ++row)
        if ((SendMessageW(hwnd_, LB_GETSEL, row, 0) > 0) != box.Selected(row))
          SendMessageW(hwnd_, LB_SETSEL, box.Selected(row), row);
      // The caret is set apart from the selection: there may be many selected rows but only one
      // caret row, and Command reads it.
      if (box.ItemIndex() >= 0) SendMessageW(hwnd_, LB_SETCARETINDEX, box.ItemIndex(), FALSE);
    } else if (SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) != box.ItemIndex()) {
      // An index of -1 clears the selection, and LB_GETCURSEL answers the same value when there is
      // none.
      SendMessageW(hwnd_, LB_SETCURSEL, box.ItemIndex(), 0);
    }
    // Comes last because LB_SETCURSEL may scroll the list to show the chosen row.
    if (box.TopIndex() >= 0 && box.TopIndex() < count &&
        SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0) != box.TopIndex())
      SendMessageW(hwnd_, LB_SETTOPINDEX, box.TopIndex(), 0);
  }

 private:
  std::vector<std::string> shown_;
};

// Shows a ui::ComboBox as a drop-down list without a text field. DrawItem is for boxes that were
// owner-drawn at creation, and reads names and colours directly from the box.
class ComboBoxNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    // The bounds give the closed height; the drop-down list opens below it.
    const ui::Rect& b = box.Bounds();
    placed_ = b;
    // The height given to a combo box includes its opened list: bounds 21 high are passed as 221,
    // leaving 200 px for the list. Update must add the same 200.
    hwnd_ = CreateWindowExW(0, L"COMBOBOX", L"",
                            kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST |
                                (box.OwnerDrawn() ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0),
                            b.left, b.top, b.width, b.height + 200, host, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    Own(hwnd_);
  }
  void Command(int code) override {
    auto* box = static_cast<ui::ComboBox*>(&Control());
    if (code == CBN_SETFOCUS) {
      PersonFocuses();
    } else if (code == CBN_DROPDOWN) {
      // The notice comes just before the list opens, so the box hears of it before the person sees
      // the rows.
      Person([box] { box->UserDropDown(); });
    } else if (code == CBN_SELENDOK) {
      // Only an accepted choice is passed on; moving through the open list and then cancelling it
      // does not end in CBN_SELENDOK.
      const int row = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
      if (row >= 0) Person([box, row] { box->UserChoose(row); });
    }
  }
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    const int row = static_cast<int>(item->itemID);
    const bool selected = item->itemState & ODS_SELECTED;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // With nothing chosen the closed box asks for item -1 and stays plain background.
    if (row < 0 || row >= static_cast<int>(box.Items().size())) return true;
    RECT text = item->rcItem;
    // The swatch is twice as wide as high. In a row 16 px high it is 12 high and 24 wide, from 2
    // to 26 px, and the name starts at 30. A row without a colour keeps its text at the left edge.
    if (std::optional<ui::Color> color = box.ItemColor(row)) {
      // The swatch before the name.
      RECT swatch{text.left + 2, text.top + 2, text.left + 2 + 2 * (text.bottom - text.top - 4),
                  text.bottom - 2};
      HBRUSH brush =
          CreateSolidBrush(RGB((*color >> 16) & 0xFF, (*color >> 8) & 0xFF, *color & 0xFF));
      FillRect(item->hDC, &swatch, brush);
      DeleteObject(brush);
      // Drawn after the fill so the border lies on top. This brush belongs to the system and is
      // not deleted, unlike the one created above.
      FrameRect(item->hDC, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
      text.left = swatch.right + 4;
    }
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring label = win32::Wide(box.Items()[row]);
    DrawTextW(item->hDC, label.c_str(), static_cast<int>(label.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return true;
  }

 protected:
  // The window's height is not that of the bounds, so Update places it itself.
  bool PlacedByBounds() const override { return false; }
  void Update() override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    const ui::Rect& b = box.Bounds();
    // Compared with the bounds last applied, not with the window, whose rectangle follows other
    // rules for its height.
    if (b.left != placed_.left || b.top != placed_.top || b.width != placed_.width ||
        b.height != placed_.height) {
      SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height + 200,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      placed_ = b;
    }
    // Resetting the content clears the selection, so the index is compared and set only
    // afterwards.
    if (box.Items() != shown_) {
      SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : box.Items())
        SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(item).c_str()));
      shown_ = box.Items();
      InvalidateRect(hwnd_, nullptr, TRUE);
    }
    if (SendMessageW(hwnd_, CB_GETCURSEL, 0, 0) != box.ItemIndex())
      SendMessageW(hwnd_, CB_SETCURSEL, box.ItemIndex(), 0);
    // A colour can change while the names stay the same, which the comparison with shown_ would
    // not notice.
    if (box.OwnerDrawn()) InvalidateRect(hwnd_, nullptr, FALSE);
  }

 private:
  std::vector<std::string> shown_;
  ui::Rect placed_;
};

// Shows a ui::ListView. Mouse actions arrive through Notify; selection by keyboard goes from
// KeyWatch over a posted message to PersonMovedWithKeys. Update writes rows, widths and selection
// back, using shown_ to skip unchanged rows.
class ListViewNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    auto& view = static_cast<ui::ListView&>(Control());
    Make(WC_LISTVIEWW,
         kChild | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED |
             (view.SingleSelection() ? LVS_SINGLESEL : 0),
         host, WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(
        hwnd_, LVS_EX_DOUBLEBUFFER | (view.FullRowSelect() ? LVS_EX_FULLROWSELECT : 0));
    RouteChildNotifications(hwnd_);
    // The subclass carries a bare pointer to this node, so it has to come off before the node is
    // gone.
    SetWindowSubclass(hwnd_, KeyWatch, 2, reinterpret_cast<DWORD_PTR>(this));
  }
  // The window can be destroyed before the node, hence IsWindow. If it still lives, the subclass
  // is removed so that no later message reaches a deleted node.
  ~ListViewNode() override {
    if (hwnd_ && IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, KeyWatch, 2);
  }
  LRESULT Notify(NMHDR* header, bool& handled) override {
    auto* view = static_cast<ui::ListView*>(&Control());
    switch (header->code) {
      case NM_CLICK:
      case NM_DBLCLK: {
        const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        // A click on no row only moves the focus and leaves the view's selection to itself.
        if (row < 0) {
          PersonFocuses();
        } else if (header->code == NM_CLICK) {
          Person([view, row] { view->UserClickRow(row); });
        } else {
          Person([view, row] { view->UserDblClickRow(row); });
        }
        return 0;
      }
      case LVN_COLUMNCLICK: {
        // For this notice the column number is in iSubItem; iItem names no row.
        const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
        Person([view, column] { view->UserColumnClick(column); });
        return 0;
      }
      case NM_SETFOCUS:
        PersonFocuses();
        return 0;
      case LVN_ITEMCHANGED:
        // The mouse's changes arrive as NM_CLICK; a key's are read once the
        // native list has moved (kReadSelection).
        return 0;
    }
    handled = false;
    return 0;
  }

  // Rows with grid lines, as the programs' report lists show them.
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    auto& view = static_cast<ui::ListView&>(Control());
    const int row = static_cast<int>(item->itemID);
    static const std::vector<std::string> none;
    const ui::Color color = view.GetFont().color;
    DrawReportRow(
        hwnd_, *item, row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[row] : none,
        view.FullRowSelect(), RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF), true);
    return true;
  }

  // Reads the native selection and passes it on only if it differs from the view's, so keys that
  // move nothing cause no action.
  void PersonMovedWithKeys() {
    if (!Alive()) return;
    auto* view = static_cast<ui::ListView*>(&Control());
    std::vector<int> rows;
    // Starting from -1 includes row 0. The rows come out in ascending order, which matters for the
    // comparison below.
    for (int row = ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(hwnd_, row, LVNI_SELECTED))
      rows.push_back(row);
    if (rows != view->SelectedRows()) Person([view, rows] { view->UserSelectRows(rows); });
  }

 protected:
  // Brings the control in line with the view: row height, columns, rows, then selection and
  // scrolling. Each step compares first, so an unchanged view costs few messages and raises few
  // notices.
  void Update() override {
    auto& view = static_cast<ui::ListView&>(Control());
    // Rows two pixels taller than the lines of a list box.
    const int rowHeight = ListLines(hwnd_).step + 2;
    if (rowHeight != rowHeight_) {
      rowHeight_ = rowHeight;
      SetReportRowHeight(hwnd_, rowHeight);
    }
    const auto& columns = view.Columns();
    // A change in the number of columns rebuilds them all; deleting column 0 until none is left
    // avoids shifting indices. Widths are also compared one by one below.
    if (columns.size() != shownColumns_) {
      while (Header_GetItemCount(ListView_GetHeader(hwnd_)) > 0) ListView_DeleteColumn(hwnd_, 0);
      for (std::size_t i = 0; i < columns.size(); ++i) {
        std::wstring text = win32::Wide(columns[i].text);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = columns[i].rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = columns[i].width;
        column.pszText = text.data();
        ListView_InsertColumn(hwnd_, static_cast<int>(i), &column);
      }
      shownColumns_ = columns.size();
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (ListView_GetColumnWidth(hwnd_, static_cast<int>(i)) != columns[i].width)
        ListView_SetColumnWidth(hwnd_, static_cast<int>(i), columns[i].width);
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    const int count = view.Count();
    // Surplus rows go from the end, so the remaining ones keep their indices and still match
    // shown_.
    while (ListView_GetItemCount(hwnd_) > count)
      ListView_DeleteItem(hwnd_, ListView_GetItemCount(hwnd_) - 1);
    // Keeps entries of deleted rows from being mistaken for the contents of rows added later.
    if (static_cast<int>(shown_.size()) > count) shown_.resize(count);
    for (int row = 0; row < count; ++row) {
      const ui::ListViewItem& item = view.Item(row);
      if (row >= ListView_GetItemCount(hwnd_)) {
        LVITEMW add{};
        add.mask = LVIF_TEXT;
        add.iItem = row;
        add.pszText = const_cast<wchar_t*>(L"");
        ListView_InsertItem(hwnd_, &add);
      }
      if (row >= static_cast<int>(shown_.size())) shown_.emplace_back();
      if (shown_[row] != item.cells) {
        // Runs to the larger of the two counts so that leftover text is blanked: a row of 2 cells
        // under 4 columns writes empty strings to columns 2 and 3.
        for (std::size_t column = 0; column < std::max(item.cells.size(), columns.size());
             ++column) {
          std::wstring text = column < item.cells.size() ? win32::Wide(item.cells[column]) : L"";
          ListView_SetItemText(hwnd_, row, static_cast<int>(column), text.data());
        }
        shown_[row] = item.cells;
      }
      // Only these two bits are kept, because the control is asked for the same two; any other bit
      // would make the comparison fail each time.
      const UINT state = (item.state & LVIS_SELECTED) | (item.state & LVIS_FOCUSED);
      if (ListView_GetItemState(hwnd_, row, LVIS_SELECTED | LVIS_FOCUSED) != state)
        ListView_SetItemState(hwnd_, row, state, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Redrawing is back on before the scrolling and the repaint of the whole control.
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    if (view.FocusedRow() >= 0) ListView_EnsureVisible(hwnd_, view.FocusedRow(), FALSE);
    InvalidateRect(hwnd_, nullptr, FALSE);
  }

 private:
  static LRESULT CALLBACK KeyWatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR self) {
    if (message == kReadSelection) {
      reinterpret_cast<ListViewNode*>(self)->PersonMovedWithKeys();
      return 0;
    }
    // The native list handles the key first and the reading is posted, so PersonMovedWithKeys
    // finds the selection as the key left it.
    LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_KEYDOWN) PostMessageW(hwnd, kReadSelection, 0, 0);
    return result;
  }

  std::size_t shownColumns_ = 0;
  // The cell texts last written, one entry for each row; DrawItem paints from here and not from
  // the control.
  std::vector<std::vector<std::string>> shown_;
  int rowHeight_ = 0;
};

}  // namespace

// Any kind other than a combo box or list view is treated as a list box, so callers must pass only
// list controls.
std::unique_ptr<Node> MakeListNode(Renderer& renderer, ui::Control& control) {
  switch (control.GetKind()) {
    case ui::Kind::ComboBox:
      return std::make_unique<ComboBoxNode>(renderer, control);
    case ui::Kind::ListView:
      return std::make_unique<ListViewNode>(renderer, control);
    default:
      return std::make_unique<ListBoxNode>(renderer, control);
  }
}

}  // namespace s9::win32gui
