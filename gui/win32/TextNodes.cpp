// Texts: labels and statics (an icon static shows the program's icon), and
// the edits a person types into. Typing reaches the headless edit as the
// change the native edit made, so its filters decide what stays; the edit
// then shows the headless text again.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "common/ui/Label.h"
#include "common/ui/SpinEdit.h"
#include "common/win32/WideText.h"
#include "gui/win32/LineMetrics.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/TypedChange.h"
#include "gui/win32/UiFont.h"
#include "gui/win32/WrapLines.h"

namespace s9::win32gui {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The edit's "\r\n" and the headless "\n".
std::wstring ToEditLines(std::wstring text) {
  for (std::size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 2))
    text.insert(at, 1, L'\r');
  return text;
}
std::wstring FromEditLines(std::wstring text) {
  std::erase(text, L'\r');
  return text;
}

// Labels draw their own lines, as the described programs space them: the
// font's pixel size and two apart (tighter than a CJK font's own spacing),
// the tallest Chinese glyph one pixel below each line's top, wrapped at the
// label's width. A text label has no window: its host draws it (a VCL label
// is a graphic control; a window each costs the start dearly under Wine).
// An icon static is a native one.
class LabelNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    host_ = host;
    if (static_cast<ui::Label&>(Control()).IconResource())
      Make(L"STATIC", kChild | SS_NOTIFY | SS_ICON | SS_NOPREFIX, host);
    else
      windowless_ = true;
  }
  void Command(int code) override {
    if (code == STN_CLICKED)
      Click(false);
    else if (code == STN_DBLCLK)
      Click(true);
  }
  bool Windowless() const override { return windowless_; }
  RECT Area() const override { return area_; }
  bool TakesClicks() const override { return shown_ && Control().Enabled(); }
  void Click(bool doubled) override {
    ui::Control* c = &Control();
    if (doubled)
      Person([c] { c->UserDblClick(); });
    else
      Person([c] { c->UserClick(); });
  }
  void Paint(HDC dc) override {
    FillRect(dc, &area_, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_);
    const ui::Color color = Control().GetFont().color;
    SetTextColor(dc, Control().Enabled()
                         ? RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)
                         : GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const LineMetrics& m = FontLines(font_);
    int top = area_.top;
    for (const std::wstring& line : Lines(dc, text_, area_.right - area_.left)) {
      TextOutW(dc, area_.left, top + m.baseline - m.ascent, line.c_str(),
               static_cast<int>(line.size()));
      top += m.step;
    }
    SelectObject(dc, old);
  }

 protected:
  void Update() override {
    const auto& label = static_cast<ui::Label&>(Control());
    if (!windowless_) {
      // The program's own icon, under the number the layout gives.
      HICON icon = ProgramIcon(false, label.IconResource());
      if (reinterpret_cast<HICON>(SendMessageW(hwnd_, STM_GETICON, 0, 0)) == icon) return;
      SendMessageW(hwnd_, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
      return;
    }
    // The font: the label's own, else the form's.
    const ui::Form* form = label.OwnerForm();
    HFONT font = UiFont(label.GetFont(), form ? form->GetFont() : ui::Font{});
    const std::wstring text = win32::Wide(label.Text());
    // A VCL label sizes itself to a one-line caption that outgrows it.
    const ui::Rect& b = label.Bounds();
    RECT area{b.left, b.top, b.left + b.width, b.top + b.height};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    const int step = FontLines(font).step;
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (label.GetKind() == ui::Kind::Label && b.height < 2 * step &&
        text.find(L'\n') == std::wstring::npos && (extent.cx > b.width || b.height < step)) {
      area.right = area.left + std::max<int>(b.width, extent.cx);
      area.bottom = area.top + std::max(b.height, step);
    }
    const bool shown = label.Visible();
    const bool enabled = label.Enabled();
    const ui::Color color = label.GetFont().color;
    if (shown == shown_ && EqualRect(&area, &area_) && text == text_ && font == font_ &&
        enabled == enabled_ && color == color_)
      return;
    Withdraw();
    shown_ = shown;
    area_ = area;
    text_ = text;
    font_ = font;
    enabled_ = enabled;
    color_ = color;
    if (shown_) InvalidateRect(host_, &area_, TRUE);
  }
  void Withdraw() override {
    if (shown_ && IsWindow(host_)) InvalidateRect(host_, &area_, TRUE);
    shown_ = false;
  }

 private:
  // The text in lines as a word-wrapping label breaks it at `width`.
  static std::vector<std::wstring> Lines(HDC dc, const std::wstring& text, int width) {
    return WrapLines(text, [dc, width](std::wstring_view rest) {
      int fit = 0;
      SIZE size{};
      GetTextExtentExPointW(dc, rest.data(), static_cast<int>(rest.size()), width, &fit, nullptr,
                            &size);
      return static_cast<std::size_t>(std::max(0, fit));
    });
  }

  HWND host_ = nullptr;
  bool windowless_ = false;
  // What was drawn last: a change of any of it repaints the host there.
  bool shown_ = false;
  bool enabled_ = true;
  RECT area_{};
  std::wstring text_;
  HFONT font_ = nullptr;
  ui::Color color_ = 0;
};

class EditNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    auto& edit = static_cast<ui::Edit&>(Control());
    DWORD style = kChild | WS_TABSTOP | ES_AUTOHSCROLL;
    if (edit.Multiline()) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    if (edit.DigitsOnly()) style |= ES_NUMBER;
    Make(L"EDIT", style, host, WS_EX_CLIENTEDGE);
    if (!edit.Multiline())
      SetWindowSubclass(hwnd_, ThinFrame, 5, reinterpret_cast<DWORD_PTR>(this));
    if (edit.GetKind() == ui::Kind::SpinEdit) {
      // The arrows sit inside the edit's right edge, as VCL draws them.
      arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 16, 10, hwnd_,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
      Own(arrows_);
      RouteChildNotifications(hwnd_);
      SendMessageW(hwnd_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, 16));
    }
  }
  void Command(int code) override {
    if (code == EN_SETFOCUS) {
      PersonFocuses();
      return;
    }
    if (code != EN_CHANGE) return;
    auto* edit = static_cast<ui::Edit*>(&Control());
    const std::wstring shown = FromEditLines(WindowText(hwnd_));
    const TypedChange change = ChangeBetween(shown, win32::Wide(edit->Text()));
    std::size_t caret = 0;
    Person([edit, &change, &caret] {
      caret = edit->UserTypeAt(change.from, change.length, change.typed);
    });
    if (!Alive()) return;
    // The caret where the headless edit put it.
    const std::wstring before =
        ToEditLines(win32::Wide(edit->Text().substr(0, std::min(caret, edit->Text().size()))));
    SendMessageW(hwnd_, EM_SETSEL, before.size(), before.size());
  }
  LRESULT Notify(NMHDR* header, bool& handled) override {
    if (header->hwndFrom != arrows_ || header->code != UDN_DELTAPOS) {
      handled = false;
      return 0;
    }
    auto* spin = static_cast<ui::SpinEdit*>(&Control());
    if (reinterpret_cast<NMUPDOWN*>(header)->iDelta > 0)
      Person([spin] { spin->UserUp(); });
    else
      Person([spin] { spin->UserDown(); });
    return 1;
  }

 protected:
  void Update() override {
    auto& edit = static_cast<ui::Edit&>(Control());
    if (!edit.Multiline()) FitFrame();
    const std::wstring text = ToEditLines(win32::Wide(edit.Text()));
    if (text != WindowText(hwnd_)) SetWindowTextW(hwnd_, text.c_str());
    SendMessageW(hwnd_, EM_SETREADONLY, edit.ReadOnly(), 0);
    if (arrows_) {
      const ui::Rect& b = edit.Bounds();
      RECT client{};
      GetClientRect(hwnd_, &client);
      SetWindowPos(arrows_, nullptr, client.right - 16, 0, 16, client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      (void)b;
    }
  }

 private:
  // A single-line edit draws its line from the top of its client area; where
  // the font's cell (a CJK font's is tall) is higher than what the sunken
  // frame leaves, the frame is one pixel thinner at the top and bottom, so
  // the characters are not cut at their foot.
  void FitFrame() {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    if (font != measuredFont_) {
      measuredFont_ = font;
      HDC dc = GetDC(hwnd_);
      HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
      TEXTMETRICW tm{};
      GetTextMetricsW(dc, &tm);
      if (old) SelectObject(dc, old);
      ReleaseDC(hwnd_, dc);
      cell_ = tm.tmHeight;
    }
    const bool thin = cell_ > Control().Bounds().height - 4;
    if (thin == thin_) return;
    thin_ = thin;
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  static LRESULT CALLBACK ThinFrame(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
    if (!reinterpret_cast<EditNode*>(self)->thin_)
      return DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_NCCALCSIZE) {
      RECT& r = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                       : *reinterpret_cast<RECT*>(lParam);
      r.left += 2;
      r.right -= 2;
      r.top += 1;
      r.bottom -= 1;
      return 0;
    }
    if (message == WM_NCPAINT) {
      RECT w{};
      GetWindowRect(hwnd, &w);
      const int width = w.right - w.left, height = w.bottom - w.top;
      HDC dc = GetWindowDC(hwnd);
      auto line = [dc](int left, int top, int right, int bottom, int colour) {
        RECT r{left, top, right, bottom};
        FillRect(dc, &r, GetSysColorBrush(colour));
      };
      // The sunken frame's colours: shadow above and left, light below and right.
      line(0, 0, width, 1, COLOR_BTNSHADOW);
      line(0, 1, 1, height, COLOR_BTNSHADOW);
      line(1, 1, 2, height - 1, COLOR_3DDKSHADOW);
      line(width - 2, 1, width - 1, height - 1, COLOR_3DLIGHT);
      line(width - 1, 0, width, height, COLOR_BTNHIGHLIGHT);
      line(1, height - 1, width, height, COLOR_BTNHIGHLIGHT);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }

  HWND arrows_ = nullptr;
  bool thin_ = false;
  HFONT measuredFont_ = nullptr;
  int cell_ = 0;
};

}  // namespace

std::unique_ptr<Node> MakeTextNode(Renderer& renderer, ui::Control& control) {
  switch (control.GetKind()) {
    case ui::Kind::Label:
    case ui::Kind::Static:
      return std::make_unique<LabelNode>(renderer, control);
    default:
      return std::make_unique<EditNode>(renderer, control);
  }
}

}  // namespace s9::win32gui
