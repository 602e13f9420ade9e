// Top-level windows: a VCL form or a Win32 dialog, sized so the client area
// is the form's bounds, titled by its caption, shown while it is visible.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "common/win32/WideText.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

// Mirrors one ui::Form in a top-level window. Update carries the form's caption, size and
// visibility to the window; in the other direction FormProc passes WM_CLOSE and WM_SIZE to
// PersonCloses and PersonResized, which run the form's own actions through Person.
class FormNode : public Node {
 public:
  FormNode(Renderer& renderer, ui::Control& control)
      : Node(renderer, control), form_(static_cast<ui::Form&>(control)) {}

  void Create(HWND) override {
    const bool dialog = form_.GetKind() == ui::Kind::Dialog;
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (dialog)
      style |= WS_POPUP | DS_MODALFRAME;
    else
      style |= WS_OVERLAPPED | WS_MINIMIZEBOX;
    if (form_.Resizable()) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    const DWORD exStyle = (dialog ? WS_EX_DLGMODALFRAME : 0) | WS_EX_CONTROLPARENT;
    RECT r{0, 0, form_.Bounds().width, form_.Bounds().height};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    // Created without WS_VISIBLE, so nothing shows until Update calls ShowWindow.
    hwnd_ = CreateWindowExW(exStyle, kFormClass, win32::Wide(form_.Caption()).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left, r.bottom - r.top,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    Own(hwnd_);
  }
  HWND Host() override { return hwnd_; }

  // The form decides what closing means; this method destroys no window itself. A dialog that is
  // not running takes the same path as a plain form.
  void PersonCloses() {
    if (!Alive()) return;
    ui::Form* form = &form_;
    if (form->GetKind() == ui::Kind::Dialog && static_cast<ui::Dialog*>(form)->Running()) {
      auto* dialog = static_cast<ui::Dialog*>(form);
      // A dialog's close box is its Cancel button (IDCANCEL).
      Person([dialog] {
        if (dialog->OnCommand)
          dialog->OnCommand(ui::kIdCancel);
        else
          dialog->EndDialog(ui::kIdCancel);
      });
      return;
    }
    Person([form] { form->Close(); });
  }

  // A size equal to the bounds is dropped, so a WM_SIZE that only echoes the form's own size is
  // not reported as the person's.
  void PersonResized(int width, int height) {
    if (!Alive() || Refreshing()) return;
    if (width == form_.Bounds().width && height == form_.Bounds().height) return;
    ui::Form* form = &form_;
    Person([form, width, height] { form->UserResize(width, height); });
  }

 protected:
  bool PlacedByBounds() const override { return false; }
  void Update() override {
    const std::wstring caption = win32::Wide(form_.Caption());
    wchar_t now[512] = {};
    GetWindowTextW(hwnd_, now, 512);
    if (caption != now) SetWindowTextW(hwnd_, caption.c_str());
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (client.right != form_.Bounds().width || client.bottom != form_.Bounds().height) {
      // Styles and menu are read back from the window, because a menu bar attached after creation
      // takes its height from the client area.
      RECT r{0, 0, form_.Bounds().width, form_.Bounds().height};
      AdjustWindowRectEx(&r, GetWindowLongW(hwnd_, GWL_STYLE), GetMenu(hwnd_) != nullptr,
                         GetWindowLongW(hwnd_, GWL_EXSTYLE));
      SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const bool visible = form_.Visible() && !form_.Closed();
    // ShowWindow is called only on a change, since SW_SHOW also activates the window.
    if ((IsWindowVisible(hwnd_) != 0) != visible) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
  }

 private:
  ui::Form& form_;
};

// Route and then HostWindowless get each message first, and either can end the handling with its
// own result. The node may be null: CreateWindowExW sends messages before Create reaches Own.
LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (Renderer::Route(hwnd, message, wParam, lParam, result)) return result;
  if (HostWindowless(hwnd, message, wParam, lParam, result)) return result;
  auto* node = static_cast<FormNode*>(NodeOf(hwnd));
  switch (message) {
    case WM_CLOSE:
      if (node) node->PersonCloses();
      // Returning here keeps WM_CLOSE from DefWindowProcW, which would destroy the window at once.
      return 0;
    case WM_SIZE:
      // A minimised window reports an empty client area, which must not become the form's size.
      if (node && wParam != SIZE_MINIMIZED) node->PersonResized(LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_DESTROY:
      RemovePropW(hwnd, L"WrightNode");
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

// Must run before the first FormNode is created, as CreateWindowExW looks the class up by name.
// CS_DBLCLKS is needed for double-click messages to arrive at all.
void RegisterFormClasses() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = FormProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hIcon = ProgramIcon(false);
  wc.hIconSm = ProgramIcon(true);
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
}

std::unique_ptr<Node> MakeFormNode(Renderer& renderer, ui::Control& control) {
  return std::make_unique<FormNode>(renderer, control);
}

}  // namespace s9::win32gui
