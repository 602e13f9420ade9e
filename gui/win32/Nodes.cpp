#include "gui/win32/Nodes.h"

#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
  LRESULT result = 0;
  if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->hwndFrom != hwnd)
    if (Renderer::Route(hwnd, message, wParam, lParam, result)) return result;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RouteChildNotifications(HWND container) {
  SetWindowSubclass(container, ContainerProc, 1, 0);
}

HICON ProgramIcon(bool small, int resource) {
  const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                            IMAGE_ICON, size, size, LR_SHARED));
  if (!icon && resource != 1) return ProgramIcon(small, 1);
  return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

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
  return MakeContainerNode(renderer, control);
}

}  // namespace s9::win32gui
