// Buttons and the controls a person moves: push buttons, check boxes, radio
// buttons and groups of them, speed buttons, up-down arrows and track bars.
// Every button is a non-automatic native one, so only the headless control
// decides what is checked.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include <algorithm>

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/RadioButton.h"
#include "common/ui/RadioGroup.h"
#include "common/ui/SpeedButton.h"
#include "common/ui/TrackBar.h"
#include "common/ui/UpDown.h"
#include "common/win32/WideText.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/UiFont.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

void SetText(HWND hwnd, const std::string& utf8) {
  const std::wstring text = win32::Wide(utf8);
  wchar_t now[512] = {};
  GetWindowTextW(hwnd, now, 512);
  if (text != now) SetWindowTextW(hwnd, text.c_str());
}

class ButtonNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    DWORD style = kChild | WS_TABSTOP;
    switch (Control().GetKind()) {
      case ui::Kind::CheckBox:
        style |= BS_CHECKBOX;
        break;
      case ui::Kind::RadioButton:
        style |= BS_RADIOBUTTON;
        break;
      case ui::Kind::SpeedButton:
        // Drawn here: a native button ignores the font's colour, which is
        // what a map button's mark is read by, and has no flat face.
        style = kChild | BS_OWNERDRAW;
        break;
      default:
        style |= static_cast<ui::Button&>(Control()).IsDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    }
    Make(L"BUTTON", style, host);
    // The pointer over a button is a hover for the control that listens
    // (the map's city buttons fill the grid below with their city).
    SetWindowSubclass(hwnd_, PointerWatch, 6, reinterpret_cast<DWORD_PTR>(this));
  }
  void Command(int code) override {
    if (code == BN_SETFOCUS) {
      PersonFocuses();
      return;
    }
    ui::Control* c = &Control();
    if (code == BN_CLICKED)
      Person([c] { c->UserClick(); });
    else if (code == BN_DOUBLECLICKED && c->GetKind() == ui::Kind::SpeedButton && !c->OnDblClick)
      // An owner-drawn button reports the second click of a double click
      // only as a double click.
      Person([c] { c->UserClick(); });
    else if (code == BN_DOUBLECLICKED)
      Person([c] { c->UserDblClick(); });
  }
  bool DrawItem(DRAWITEMSTRUCT* item) override {
    if (Control().GetKind() != ui::Kind::SpeedButton) return false;
    const auto& button = static_cast<const ui::SpeedButton&>(Control());
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    const bool down = button.Down() || (item->itemState & ODS_SELECTED);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    // A flat speed button shows a frame only while it is down.
    if (!button.Flat())
      DrawEdge(dc, &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    else if (down)
      DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    const ui::Color color = button.GetFont().color;
    SetTextColor(dc, button.Enabled() ? RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)
                                      : GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    // The caption moves a pixel down and right while the button is down.
    if (down) OffsetRect(&r, 1, 1);
    const std::wstring text = win32::Wide(button.Text());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old) SelectObject(dc, old);
    return true;
  }

 protected:
  void Update() override {
    SetText(hwnd_, Control().Text());
    int checked = -1;
    switch (Control().GetKind()) {
      case ui::Kind::CheckBox:
        checked = static_cast<ui::CheckBox&>(Control()).Checked();
        break;
      case ui::Kind::RadioButton:
        checked = static_cast<ui::RadioButton&>(Control()).Checked();
        break;
      case ui::Kind::SpeedButton:
        // Its face shows the down state and the font's colour: drawn anew.
        InvalidateRect(hwnd_, nullptr, FALSE);
        return;
      default:
        break;
    }
    if (checked >= 0 && (SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED) != (checked == 1))
      SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }

 private:
  static LRESULT CALLBACK PointerWatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
    auto* node = reinterpret_cast<ButtonNode*>(self);
    if (message == WM_MOUSEMOVE && node->Alive() && !node->Refreshing() &&
        node->Control().OnMouseMove) {
      ui::Control* c = &node->Control();
      node->Person([c] { c->UserHover(); });
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
};

// A radio group is a group box with one radio button per item, in columns.
class RadioGroupNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(L"BUTTON", kChild | BS_GROUPBOX, host, WS_EX_CONTROLPARENT);
    RouteChildNotifications(hwnd_);
  }
  void ChildCommand(HWND child, int code) override {
    const auto found = std::find(buttons_.begin(), buttons_.end(), child);
    if (code != BN_CLICKED || found == buttons_.end()) return;
    const int index = static_cast<int>(found - buttons_.begin());
    auto* group = static_cast<ui::RadioGroup*>(&Control());
    Person([group, index] { group->UserClickItem(index); });
  }

 protected:
  void Update() override {
    auto& group = static_cast<ui::RadioGroup&>(Control());
    SetText(hwnd_, group.Text());
    const int count = static_cast<int>(group.Items().size());
    while (static_cast<int>(buttons_.size()) > count) {
      DestroyWindow(buttons_.back());
      buttons_.pop_back();
    }
    const int columns = std::max(1, group.Columns());
    const int rows = (count + columns - 1) / std::max(1, columns);
    const ui::Rect& b = group.Bounds();
    const int top = 16, width = (b.width - 16) / columns;
    const int step = rows > 0 ? std::max(14, (b.height - top - 4) / std::max(1, rows)) : 16;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    for (int i = 0; i < count; ++i) {
      if (i >= static_cast<int>(buttons_.size())) {
        HWND button = CreateWindowExW(0, L"BUTTON", L"", kChild | WS_VISIBLE | BS_RADIOBUTTON, 0, 0,
                                      10, 10, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        buttons_.push_back(button);
      }
      HWND button = buttons_[i];
      SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      SetWindowPos(button, nullptr, 8 + (i / std::max(1, rows)) * width,
                   top + (i % std::max(1, rows)) * step, width - 4, 16,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      SetText(button, group.Items()[i]);
      EnableWindow(button, group.Enabled());
      SendMessageW(button, BM_SETCHECK, i == group.ItemIndex() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }

 private:
  std::vector<HWND> buttons_;
};

class UpDownNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override { Make(UPDOWN_CLASSW, kChild | UDS_ARROWKEYS, host); }
  LRESULT Notify(NMHDR* header, bool& handled) override {
    if (header->code != UDN_DELTAPOS) {
      handled = false;
      return 0;
    }
    auto* change = reinterpret_cast<NMUPDOWN*>(header);
    auto* updown = static_cast<ui::UpDown*>(&Control());
    const ui::UpDownButton button =
        change->iDelta > 0 ? ui::UpDownButton::Up : ui::UpDownButton::Down;
    Person([updown, button] { updown->UserArrow(button); });
    // The headless control moves the position; the native one only reports.
    return 1;
  }

 protected:
  void Update() override {
    auto& updown = static_cast<ui::UpDown&>(Control());
    SendMessageW(hwnd_, UDM_SETRANGE32, updown.Min(), updown.Max());
    SendMessageW(hwnd_, UDM_SETPOS32, 0, updown.Position());
  }
};

class TrackBarNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(TRACKBAR_CLASSW, kChild | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM, host);
  }
  void Scroll(int code) override {
    // The value counts once the thumb is let go (or a key has moved it).
    if (code != TB_ENDTRACK) return;
    auto* bar = static_cast<ui::TrackBar*>(&Control());
    const int value = static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
    Person([bar, value] { bar->UserRelease(value); });
  }

 protected:
  void Update() override {
    auto& bar = static_cast<ui::TrackBar&>(Control());
    SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, bar.Min());
    SendMessageW(hwnd_, TBM_SETRANGEMAX, FALSE, bar.Max());
    SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, bar.PageSize());
    SendMessageW(hwnd_, TBM_CLEARTICS, FALSE, 0);
    for (int tic : bar.Tics()) SendMessageW(hwnd_, TBM_SETTIC, 0, tic);
    if (bar.TickFrequency() > 0) SendMessageW(hwnd_, TBM_SETTICFREQ, bar.TickFrequency(), 0);
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, bar.Position());
  }
};

}  // namespace

std::unique_ptr<Node> MakeButtonNode(Renderer& renderer, ui::Control& control) {
  switch (control.GetKind()) {
    case ui::Kind::RadioGroup:
      return std::make_unique<RadioGroupNode>(renderer, control);
    case ui::Kind::UpDown:
      return std::make_unique<UpDownNode>(renderer, control);
    case ui::Kind::TrackBar:
      return std::make_unique<TrackBarNode>(renderer, control);
    default:
      return std::make_unique<ButtonNode>(renderer, control);
  }
}

}  // namespace s9::win32gui
