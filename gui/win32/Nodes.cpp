/*
 * Chooses the node for a control's kind, and lets nodes without a window live inside their host's.
 * A host with its own window procedure passes messages to HostWindowless; a native container is
 * subclassed with ContainerProc, which lets the native control paint first. Both find the host's
 * node by its window and share the same painting and hit testing. Children are painted in list
 * order and hit-tested in reverse, so the one drawn on top gets the click.
 */
#include "gui/win32/Nodes.h"

#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>
#include <windowsx.h>

#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

bool HasWindowless(HWND host) {
  Node* node = NodeOf(host);
  if (!node || !node->Alive()) return false;
  for (Node* child : node->Children())
    if (child->Windowless()) return true;
  return false;
}

// Push buttons, check boxes and group boxes share the class "Button", so the style's type bits
// decide. A longer class name is cut to 15 characters and still cannot match.
bool IsGroupBox(HWND hwnd) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  return lstrcmpiW(name, L"Button") == 0 &&
         (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A click on a windowless child goes to it; true when there was one there.
bool ClickWindowless(HWND host, UINT message, LPARAM lParam) {
  // In these messages lParam holds client coordinates. A double click comes as a button-down
  // first, so the node gets Click(false) and then Click(true).
  if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
  Node* node = WindowlessAt(host, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  if (!node) return false;
  node->Click(message == WM_LBUTTONDBLCLK);
  return true;
}

// A native container draws itself first; its windowless children go on top,
// within what it was asked to repaint.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
  LRESULT result = 0;
  // A notification the container itself sent is not routed as if it were a child's. The message is
  // tested first, since lParam is an NMHDR just for WM_NOTIFY.
  if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->hwndFrom != hwnd)
    if (Renderer::Route(hwnd, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      if (!HasWindowless(hwnd)) break;
      HRGN update = nullptr;
      // The update region is copied before the native painting, which validates the window and so
      // empties it. A DC in wParam means the caller chose where to draw, and no region is needed.
      if (message == WM_PAINT && !wParam) {
        update = CreateRectRgn(0, 0, 0, 0);
        if (GetUpdateRgn(hwnd, update, FALSE) == NULLREGION) {
          DeleteObject(update);
          break;
        }
      }
      result = DefSubclassProc(hwnd, message, wParam, lParam);
      if (wParam) {
        PaintWindowless(hwnd, reinterpret_cast<HDC>(wParam));
      } else if (HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE | DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS)) {
        // The DC takes a copy of the region, so the original is still deleted below. A null region
        // means no clipping.
        SelectClipRgn(dc, update);
        PaintWindowless(hwnd, dc);
        ReleaseDC(hwnd, dc);
      }
      if (update) DeleteObject(update);
      return result;
    }
    case WM_ERASEBKGND: {
      // A group box paints only its frame and caption: where a label of its
      // was, the dialog colour comes back.
      if (!HasWindowless(hwnd) || !IsGroupBox(hwnd)) break;
      RECT all{};
      GetClientRect(hwnd, &all);
      FillRect(reinterpret_cast<HDC>(wParam), &all, GetSysColorBrush(COLOR_BTNFACE));
      // Nonzero tells the system that the background is erased.
      return 1;
    }
    case WM_NCHITTEST: {
      // A group box lets clicks through to what lies below; not those on its labels.
      result = DefSubclassProc(hwnd, message, wParam, lParam);
      // This message carries screen coordinates, while the children's areas are in client ones.
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(hwnd, &at);
      // Without HTCLIENT the click would go to the window below and not reach ClickWindowless.
      if (result == HTTRANSPARENT && WindowlessAt(hwnd, at)) result = HTCLIENT;
      return result;
    }
    default:
      if (ClickWindowless(hwnd, message, lParam)) return 0;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void PaintWindowless(HWND host, HDC dc) {
  Node* node = NodeOf(host);
  if (!node || !node->Alive()) return;
  for (Node* child : node->Children()) {
    if (!child->Windowless() || !child->Alive() || !child->Control().Visible()) continue;
    const RECT area = child->Area();
    // Skips a child wholly outside the DC's clip, such as one the current repaint does not touch.
    if (!RectVisible(dc, &area)) continue;
    // Each draws within its own area, as a window of that size would.
    const int saved = SaveDC(dc);
    // The clip narrows what is already there, and RestoreDC undoes it together with whatever Paint
    // selected, so the next child starts afresh.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    child->Paint(dc);
    RestoreDC(dc, saved);
  }
}

Node* WindowlessAt(HWND host, POINT at) {
  Node* node = NodeOf(host);
  if (!node || !node->Alive()) return nullptr;
  const std::vector<Node*>& children = node->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Node* child = *it;
    if (!child->Windowless() || !child->Alive() || !child->TakesClicks()) continue;
    const RECT area = child->Area();
    // The right and bottom edges are outside: an area from 10,10 to 50,30 takes a click at 49,29
    // but not at 50,30.
    if (PtInRect(&area, at)) return child;
  }
  return nullptr;
}

// On false, result is untouched and the message is still the caller's to handle.
bool HostWindowless(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_PAINT: {
      if (wParam) {
        PaintWindowless(host, reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
      }
      PAINTSTRUCT paint;
      // BeginPaint clips the DC to the update region and validates it; without the pair, WM_PAINT
      // would keep coming.
      HDC dc = BeginPaint(host, &paint);
      PaintWindowless(host, dc);
      EndPaint(host, &paint);
      result = 0;
      return true;
    }
    case WM_PRINTCLIENT:
      result = DefWindowProcW(host, message, wParam, lParam);
      PaintWindowless(host, reinterpret_cast<HDC>(wParam));
      return true;
    default:
      if (!ClickWindowless(host, message, lParam)) return false;
      result = 0;
      return true;
  }
}

void RouteChildNotifications(HWND container) {
  // The procedure and the id 1 together name the subclass, so a repeated call does not stack a
  // second one.
  SetWindowSubclass(container, ContainerProc, 1, 0);
}

HICON ProgramIcon(bool small, int resource) {
  const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  // A shared icon belongs to the system, so callers must not destroy it.
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                            IMAGE_ICON, size, size, LR_SHARED));
  // A missing resource 7 tries 1, and a missing 1 goes on to the system's icon, so this recurs
  // once at most.
  if (!icon && resource != 1) return ProgramIcon(small, 1);
  return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

// Must run before the first window of these classes is made, as creation fails for an unregistered
// class.
void RegisterNodeClasses() {
  RegisterFormClasses();
  RegisterPictureClasses();
}

std::unique_ptr<Node> MakeNode(Renderer& renderer, ui::Control& control) {
  using ui::Kind;
  switch (control.GetKind()) {
    case Kind::Form:
    case Kind::Dialog:
      return MakeFormNode(renderer, control);
    case Kind::GroupBox:
    case Kind::Panel:
    case Kind::PageControl:
    case Kind::TabSheet:
    case Kind::TabControl:
    case Kind::StatusBar:
      return MakeContainerNode(renderer, control);
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::RadioGroup:
    case Kind::SpeedButton:
    case Kind::UpDown:
    case Kind::TrackBar:
      return MakeButtonNode(renderer, control);
    case Kind::Label:
    case Kind::Static:
    case Kind::Edit:
    case Kind::Memo:
    case Kind::MaskEdit:
    case Kind::SpinEdit:
      return MakeTextNode(renderer, control);
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::ListView:
      return MakeListNode(renderer, control);
    case Kind::StringGrid:
      return MakeGridNode(renderer, control);
    case Kind::PaintBox:
    case Kind::Image:
    case Kind::ImageBox:
      return MakePictureNode(renderer, control);
    case Kind::MainMenu:
    case Kind::MenuItem:
      return MakeMenuNode(renderer, control);
  }
  // A kind without a case above gets a container node, so the result is not null for lack of a
  // match.
  return MakeContainerNode(renderer, control);
}

}  // namespace s9::win32gui
