#pragma once
// The node for each control kind, and the window classes they use.
#include <memory>

#include "common/ui/Control.h"
#include "gui/win32/Node.h"

namespace s9::win32gui {

class Renderer;

std::unique_ptr<Node> MakeNode(Renderer& renderer, ui::Control& control);
void RegisterNodeClasses();

// Per kind family (one file each).
std::unique_ptr<Node> MakeFormNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeContainerNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeButtonNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeTextNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeListNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeGridNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakePictureNode(Renderer& renderer, ui::Control& control);
std::unique_ptr<Node> MakeMenuNode(Renderer& renderer, ui::Control& control);
void RegisterPictureClasses();
void RegisterFormClasses();

// The program's icon (resource `resource` of the .exe, else the system's
// application icon) at the size the system shows large or small icons.
HICON ProgramIcon(bool small, int resource = 1);

// A native container: its children's notifications are routed like a host's
// (and its windowless children drawn and clicked, as a host's are).
void RouteChildNotifications(HWND container);

// A host's windowless children: drawn into `dc` (the host's client area),
// the one a click at `at` is for (the last made on top), and what a host's
// window procedure does for them (painting, clicks); true when handled.
void PaintWindowless(HWND host, HDC dc);
Node* WindowlessAt(HWND host, POINT at);
bool HostWindowless(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace s9::win32gui
