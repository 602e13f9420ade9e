// Containers: group boxes and panels, VCL's page control with its sheets,
// Win32's tab control, and the status line. The tab strips are native; the
// headless control decides which sheet shows, the strip only reports the click.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include "common/ui/PageControl.h"
#include "common/ui/TabControl.h"
#include "common/win32/WideText.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

class GroupNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    if (Control().GetKind() == ui::Kind::GroupBox) {
      Make(L"BUTTON", kChild | BS_GROUPBOX, host, WS_EX_CONTROLPARENT);
      RouteChildNotifications(hwnd_);
    } else {
      Make(kHostClass, kChild, host, WS_EX_CONTROLPARENT);
    }
  }
  HWND Host() override { return hwnd_; }

 protected:
  void Update() override {
    const std::wstring text = win32::Wide(Control().Text());
    wchar_t now[256] = {};
    GetWindowTextW(hwnd_, now, 256);
    if (text != now) SetWindowTextW(hwnd_, text.c_str());
  }
};

void FitTabs(HWND tabs);

void SetTabs(HWND tabs, const std::vector<std::string>& captions) {
  const int count = TabCtrl_GetItemCount(tabs);
  bool same = count == static_cast<int>(captions.size());
  for (int i = 0; same && i < count; ++i) {
    wchar_t text[128] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    TabCtrl_GetItem(tabs, i, &item);
    same = win32::Wide(captions[i]) == text;
  }
  if (same) return;
  TabCtrl_DeleteAllItems(tabs);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    std::wstring text = win32::Wide(captions[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    TabCtrl_InsertItem(tabs, static_cast<int>(i), &item);
  }
  FitTabs(tabs);
}

// The widest padding, stepping down by two, at which every tab fits; the
// scroll arrows only when none does.
void FitTabs(HWND tabs) {
  const int count = TabCtrl_GetItemCount(tabs);
  if (count == 0) return;
  RECT client{};
  GetClientRect(tabs, &client);
  for (int padding = 6; padding >= 2; padding -= 2) {
    SendMessageW(tabs, TCM_SETPADDING, 0, MAKELPARAM(padding, 3));
    RECT last{};
    TabCtrl_GetItemRect(tabs, count - 1, &last);
    if (last.right <= client.right - 2) return;
  }
  // Where padding alone is not enough (the system adds room of its own),
  // the tabs share the strip evenly.
  SetWindowLongW(tabs, GWL_STYLE, GetWindowLongW(tabs, GWL_STYLE) | TCS_FIXEDWIDTH);
  RECT first{};
  TabCtrl_GetItemRect(tabs, 0, &first);
  TabCtrl_SetItemSize(tabs, (client.right - 4) / count, first.bottom - first.top);
}

// The themed pane is white where the system draws it (Wine, Windows 10), yet
// the pages on it are dialog-coloured: what no page covers is filled in the
// dialog colour after the control has painted, as the pages' own background.
LRESULT CALLBACK PanePaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR) {
  const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  if (message == WM_PAINT) {
    RECT pane{};
    GetClientRect(hwnd, &pane);
    TabCtrl_AdjustRect(hwnd, FALSE, &pane);
    // Up to the pane's frame (its light left edge kept), which lies two or
    // three pixels out from the display area.
    pane.left -= 2;
    pane.right += 2;
    pane.bottom += 3;
    if (HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE | DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS)) {
      FillRect(dc, &pane, GetSysColorBrush(COLOR_BTNFACE));
      ReleaseDC(hwnd, dc);
    }
  }
  return result;
}

// Both tab kinds are the system's tab control, which hosts the controls on it.
class TabStripNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(WC_TABCONTROLW, kChild | WS_TABSTOP | TCS_TABS | TCS_SINGLELINE, host,
         WS_EX_CONTROLPARENT);
    RouteChildNotifications(hwnd_);
    SetWindowSubclass(hwnd_, PanePaint, 4, 0);
  }
  HWND Host() override { return hwnd_; }
};

class PageControlNode : public TabStripNode {
 public:
  using TabStripNode::TabStripNode;
  LRESULT Notify(NMHDR* header, bool& handled) override {
    auto* pages = static_cast<ui::PageControl*>(&Control());
    if (header->code == TCN_SELCHANGE) {
      const int index = TabCtrl_GetCurSel(hwnd_);
      Person([pages, index] { pages->UserSelectPage(index); });
    } else if (header->code == NM_CLICK) {
      // A click on the tab already shown still moves the focus to the control.
      PersonFocuses();
    } else {
      handled = false;
    }
    return 0;
  }

 protected:
  void Update() override {
    const auto& pages = static_cast<const ui::PageControl&>(Control());
    std::vector<std::string> captions;
    for (const ui::TabSheet* sheet : pages.Pages()) captions.push_back(sheet->Text());
    SetTabs(hwnd_, captions);
    if (TabCtrl_GetCurSel(hwnd_) != pages.ActivePageIndex())
      TabCtrl_SetCurSel(hwnd_, pages.ActivePageIndex());
  }
};

// A sheet is a plain area; without bounds of its own it fills the page
// control's display area. Only the active one is visible.
class TabSheetNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override { Make(kHostClass, kChild, host, WS_EX_CONTROLPARENT); }
  HWND Host() override { return hwnd_; }

 protected:
  bool PlacedByBounds() const override {
    const ui::Rect& b = Control().Bounds();
    return b.width > 0 && b.height > 0;
  }
  void Update() override {
    if (!PlacedByBounds()) {
      HWND tabs = GetParent(hwnd_);
      RECT area{};
      GetClientRect(tabs, &area);
      TabCtrl_AdjustRect(tabs, FALSE, &area);
      SetWindowPos(hwnd_, nullptr, area.left, area.top, area.right - area.left,
                   area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (Node* pages = Parent(); pages && pages->Alive()) renderer_.Schedule(*pages);
  }
};

class TabControlNode : public TabStripNode {
 public:
  using TabStripNode::TabStripNode;
  LRESULT Notify(NMHDR* header, bool& handled) override {
    if (header->code != TCN_SELCHANGE) {
      handled = false;
      return 0;
    }
    auto* tabs = static_cast<ui::TabControl*>(&Control());
    const int index = TabCtrl_GetCurSel(hwnd_);
    Person([tabs, index] { tabs->UserSelectTab(index); });
    return 0;
  }

 protected:
  void Update() override {
    const auto& tabs = static_cast<const ui::TabControl&>(Control());
    SetTabs(hwnd_, tabs.Tabs());
    if (TabCtrl_GetCurSel(hwnd_) != tabs.CurSel()) TabCtrl_SetCurSel(hwnd_, tabs.CurSel());
  }
};

class StatusBarNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(STATUSCLASSNAMEW, kChild | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, host);
    SendMessageW(hwnd_, SB_SIMPLE, TRUE, 0);
  }

 protected:
  void Update() override {
    SendMessageW(hwnd_, SB_SETTEXTW, SB_SIMPLEID,
                 reinterpret_cast<LPARAM>(win32::Wide(Control().Text()).c_str()));
  }
};

}  // namespace

std::unique_ptr<Node> MakeContainerNode(Renderer& renderer, ui::Control& control) {
  switch (control.GetKind()) {
    case ui::Kind::PageControl:
      return std::make_unique<PageControlNode>(renderer, control);
    case ui::Kind::TabSheet:
      return std::make_unique<TabSheetNode>(renderer, control);
    case ui::Kind::TabControl:
      return std::make_unique<TabControlNode>(renderer, control);
    case ui::Kind::StatusBar:
      return std::make_unique<StatusBarNode>(renderer, control);
    default:
      return std::make_unique<GroupNode>(renderer, control);
  }
}

}  // namespace s9::win32gui
