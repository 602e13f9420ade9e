// Lists: list boxes, drop-down combo boxes (owner-drawn where they show
// colour swatches) and the report-view list view. The native list shows the
// headless rows and selection; clicks and keys become the User... actions.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "common/ui/ComboBox.h"
#include "common/ui/Form.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "common/win32/WideText.h"
#include "gui/win32/LineMetrics.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/ReportRows.h"
#include "gui/win32/UiFont.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
constexpr UINT kReadSelection = WM_APP + 7;
// The models waiting combo boxes are drawn by, plain and owner-drawn.
HWND comboModels[2] = {};

const LineMetrics& ListLines(HWND hwnd) {
  return FontLines(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
}

class ListBoxNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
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
    if (item->itemAction == ODA_FOCUS) {
      DrawFocusRect(dc, &line);
      return true;
    }
    const int row = static_cast<int>(item->itemID);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const bool enabled = Control().Enabled();
    FillRect(dc, &line, GetSysColorBrush(selected && enabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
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
      INT tab = static_cast<ui::ListBox&>(Control()).TabWidth();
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
    if (SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0) != line)
      SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, line);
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
      for (int row = 0; row < count; ++row)
        if ((SendMessageW(hwnd_, LB_GETSEL, row, 0) > 0) != box.Selected(row))
          SendMessageW(hwnd_, LB_SETSEL, box.Selected(row), row);
      if (box.ItemIndex() >= 0) SendMessageW(hwnd_, LB_SETCARETINDEX, box.ItemIndex(), FALSE);
    } else if (SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) != box.ItemIndex()) {
      SendMessageW(hwnd_, LB_SETCURSEL, box.ItemIndex(), 0);
    }
    if (box.TopIndex() >= 0 && box.TopIndex() < count &&
        SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0) != box.TopIndex())
      SendMessageW(hwnd_, LB_SETTOPINDEX, box.TopIndex(), 0);
  }

 private:
  std::vector<std::string> shown_;
};

class ComboBoxNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    const ui::Rect& b = box.Bounds();
    placed_ = b;
    hwnd_ = MakeCombo(box, host);
    Own(hwnd_);
  }
  // Each combo box's drop-down list is a top-level window, which under Wine
  // costs as much as several other controls: one not focused waits for the
  // first paint, drawn meanwhile by a model combo box printed in its place.
  bool CanWait() const override { return !Control().Focused(); }
  bool Windowless() const override { return Waits(); }
  RECT Area() const override { return area_; }
  void Paint(HDC dc) override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    // The model takes this one's look: shape, the chosen item, enabling.
    HWND model = ShapedModel();
    if (!model) return;
    SendMessageW(model, CB_RESETCONTENT, 0, 0);
    const int index = box.ItemIndex();
    const int count = static_cast<int>(box.Items().size());
    // Its items up to the chosen one (an owner-drawn model asks for it by index).
    for (int row = box.OwnerDrawn() ? 0 : index; row >= 0 && row <= index && row < count; ++row)
      SendMessageW(model, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(win32::Wide(box.Items()[row]).c_str()));
    const bool chosen = index >= 0 && index < count;
    SendMessageW(model, CB_SETCURSEL,
                 chosen ? (box.OwnerDrawn() ? index : 0) : static_cast<WPARAM>(-1), 0);
    EnableWindow(model, box.Enabled());
    // Its notices (colours, owner drawing) reach this node meanwhile.
    Own(model);
    // Printed at its own origin (the combo box clips its owner drawing in
    // device units), over what the host has drawn there.
    const int width = area_.right - area_.left, height = area_.bottom - area_.top;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, dc, area_.left, area_.top, SRCCOPY);
    SendMessageW(model, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    BitBlt(dc, area_.left, area_.top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    RemovePropW(model, L"WrightNode");
  }
  void Command(int code) override {
    auto* box = static_cast<ui::ComboBox*>(&Control());
    if (code == CBN_SETFOCUS) {
      PersonFocuses();
    } else if (code == CBN_DROPDOWN) {
      Person([box] { box->UserDropDown(); });
    } else if (code == CBN_SELENDOK) {
      const int row = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
      if (row >= 0) Person([box, row] { box->UserChoose(row); });
    }
  }
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    const int row = static_cast<int>(item->itemID);
    const bool selected = item->itemState & ODS_SELECTED;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (row < 0 || row >= static_cast<int>(box.Items().size())) return true;
    RECT text = item->rcItem;
    if (std::optional<ui::Color> color = box.ItemColor(row)) {
      // The swatch before the name.
      RECT swatch{text.left + 2, text.top + 2, text.left + 2 + 2 * (text.bottom - text.top - 4),
                  text.bottom - 2};
      HBRUSH brush =
          CreateSolidBrush(RGB((*color >> 16) & 0xFF, (*color >> 8) & 0xFF, *color & 0xFF));
      FillRect(item->hDC, &swatch, brush);
      DeleteObject(brush);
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
  bool PlacedByBounds() const override { return false; }
  void Update() override {
    auto& box = static_cast<ui::ComboBox&>(Control());
    const ui::Rect& b = box.Bounds();
    if (Waits()) {
      // Drawn anew wherever it is now.
      Withdraw();
      if (!box.Visible()) return;
      host_ = Parent()->Host();
      RECT closed{};
      if (HWND model = ShapedModel()) GetWindowRect(model, &closed);
      area_ = RECT{b.left, b.top, b.left + b.width, b.top + (closed.bottom - closed.top)};
      InvalidateRect(host_, &area_, TRUE);
      return;
    }
    if (b.left != placed_.left || b.top != placed_.top || b.width != placed_.width ||
        b.height != placed_.height) {
      SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height + 200,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      placed_ = b;
    }
    if (box.Items() != shown_) {
      SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : box.Items())
        SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(item).c_str()));
      shown_ = box.Items();
      InvalidateRect(hwnd_, nullptr, TRUE);
    }
    if (SendMessageW(hwnd_, CB_GETCURSEL, 0, 0) != box.ItemIndex())
      SendMessageW(hwnd_, CB_SETCURSEL, box.ItemIndex(), 0);
    if (box.OwnerDrawn()) InvalidateRect(hwnd_, nullptr, FALSE);
  }

 private:
  void Withdraw() override {
    if (host_ && IsWindow(host_) && !IsRectEmpty(&area_)) InvalidateRect(host_, &area_, TRUE);
    area_ = {};
  }

  static HWND MakeCombo(const ui::ComboBox& box, HWND host, bool model = false) {
    const ui::Rect& b = box.Bounds();
    // A model draws its text only while visible: it is, far outside its host,
    // out of the tab order.
    const POINT at = model ? POINT{-32000, -32000} : POINT{b.left, b.top};
    // The bounds give the closed height; the drop-down list opens below it.
    return CreateWindowExW(
        0, L"COMBOBOX", L"",
        kChild | (model ? WS_VISIBLE : WS_TABSTOP) | WS_VSCROLL | CBS_DROPDOWNLIST |
            (box.OwnerDrawn() ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0),
        at.x, at.y, b.width, b.height + 200, host, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // The hidden model of a waiting combo box's kind, in this one's shape:
  // its font and size (its height follows the font). Made on first use in
  // the host of the first that waits.
  HWND ShapedModel() {
    auto& box = static_cast<ui::ComboBox&>(Control());
    HWND& model = comboModels[box.OwnerDrawn() ? 1 : 0];
    if (model && !IsWindow(model)) model = nullptr;
    if (!model) model = MakeCombo(box, host_, true);
    if (!model) return nullptr;
    const ui::Form* form = box.OwnerForm();
    HFONT font = UiFont(box.GetFont(), form ? form->GetFont() : ui::Font{});
    if (reinterpret_cast<HFONT>(SendMessageW(model, WM_GETFONT, 0, 0)) != font)
      SendMessageW(model, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(model, nullptr, 0, 0, box.Bounds().width, box.Bounds().height + 200,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return model;
  }

 private:
  std::vector<std::string> shown_;
  ui::Rect placed_;
  HWND host_ = nullptr;
  RECT area_{};
};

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
    SetWindowSubclass(hwnd_, KeyWatch, 2, reinterpret_cast<DWORD_PTR>(this));
  }
  ~ListViewNode() override {
    if (hwnd_ && IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, KeyWatch, 2);
  }
  LRESULT Notify(NMHDR* header, bool& handled) override {
    auto* view = static_cast<ui::ListView*>(&Control());
    switch (header->code) {
      case NM_CLICK:
      case NM_DBLCLK: {
        const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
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

  void PersonMovedWithKeys() {
    if (!Alive()) return;
    auto* view = static_cast<ui::ListView*>(&Control());
    std::vector<int> rows;
    for (int row = ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(hwnd_, row, LVNI_SELECTED))
      rows.push_back(row);
    if (rows != view->SelectedRows()) Person([view, rows] { view->UserSelectRows(rows); });
  }

 protected:
  void Update() override {
    auto& view = static_cast<ui::ListView&>(Control());
    // Rows two pixels taller than the lines of a list box.
    const int rowHeight = ListLines(hwnd_).step + 2;
    if (rowHeight != rowHeight_) {
      rowHeight_ = rowHeight;
      SetReportRowHeight(hwnd_, rowHeight);
    }
    const auto& columns = view.Columns();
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
    while (ListView_GetItemCount(hwnd_) > count)
      ListView_DeleteItem(hwnd_, ListView_GetItemCount(hwnd_) - 1);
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
        for (std::size_t column = 0; column < std::max(item.cells.size(), columns.size());
             ++column) {
          std::wstring text = column < item.cells.size() ? win32::Wide(item.cells[column]) : L"";
          ListView_SetItemText(hwnd_, row, static_cast<int>(column), text.data());
        }
        shown_[row] = item.cells;
      }
      const UINT state = (item.state & LVIS_SELECTED) | (item.state & LVIS_FOCUSED);
      if (ListView_GetItemState(hwnd_, row, LVIS_SELECTED | LVIS_FOCUSED) != state)
        ListView_SetItemState(hwnd_, row, state, LVIS_SELECTED | LVIS_FOCUSED);
    }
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
    LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_KEYDOWN) PostMessageW(hwnd, kReadSelection, 0, 0);
    return result;
  }

  std::size_t shownColumns_ = 0;
  std::vector<std::vector<std::string>> shown_;
  int rowHeight_ = 0;
};

}  // namespace

void DropComboModels() {
  for (HWND& model : comboModels) {
    if (model && IsWindow(model)) DestroyWindow(model);
    model = nullptr;
  }
}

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
