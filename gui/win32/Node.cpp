/*
 * Ties a control to its native window in both directions: the window carries the node as a
 * property, and the control's change notices are handed to the renderer. Refresh copies the
 * control's state into the window, and Forget cuts all ties, after which Alive is false and the
 * node does nothing more.
 */
#include "gui/win32/Node.h"

#include <algorithm>

#include "common/ui/Form.h"
#include "common/win32/WideText.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/UiFont.h"

namespace s9::win32gui {

Node* NodeOf(HWND hwnd) {
  return hwnd ? reinterpret_cast<Node*>(GetPropW(hwnd, L"WrightNode")) : nullptr;
}

Node::Node(Renderer& renderer, ui::Control& control) : renderer_(renderer), control_(&control) {
  observer_ = control.AddObserver([this](ui::Control& changed) {
    if (changed.Destroying())
      renderer_.Ended(*this);
    else
      renderer_.Schedule(*this);
  });
}

Node::~Node() {
  if (control_) control_->RemoveObserver(observer_);
}

void Node::Attach(Node* parent) {
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
}

// Withdraw comes first, while the control and parent can still be reached. An ended control is on
// its way out, so its observer is left alone.
void Node::Forget(bool ended) {
  if (Windowless()) Withdraw();
  if (control_ && !ended) control_->RemoveObserver(observer_);
  control_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  // Destroying a parent window destroys its children too, so this handle may already be dead.
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  hwnd_ = nullptr;
}

HWND Node::Make(const wchar_t* windowClass, DWORD style, HWND host, DWORD exStyle) {
  const ui::Rect& b = Control().Bounds();
  hwnd_ = CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD, b.left, b.top, b.width,
                          b.height, host, nullptr, GetModuleHandleW(nullptr), nullptr);
  Own(hwnd_);
  return hwnd_;
}

void Node::Own(HWND hwnd) {
  if (hwnd) SetPropW(hwnd, L"WrightNode", this);
}

void Node::Refresh() {
  if (!Alive()) return;
  refreshing_ = true;
  if (!hwnd_) {
    // Kinds without a window of their own (a menu) only repaint their part.
    Update();
    refreshing_ = false;
    return;
  }
  ui::Control& c = Control();
  if (PlacedByBounds()) {
    const ui::Rect& b = c.Bounds();
    RECT now{};
    GetWindowRect(hwnd_, &now);
    // Screen to parent client coordinates: left 130 with the parent's client area starting at 100
    // becomes 30, comparable with the bounds.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&now), 2);
    if (now.left != b.left || now.top != b.top || now.right - now.left != b.width ||
        now.bottom - now.top != b.height)
      SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const bool enabled = c.Enabled();
  if ((IsWindowEnabled(hwnd_) != 0) != enabled) EnableWindow(hwnd_, enabled);
  // The font: the control's own, else the form's.
  const ui::Form* form = c.OwnerForm();
  const ui::Font fallback = form ? form->GetFont() : ui::Font{};
  const ui::Font& font = c.GetFont();
  // For example "Arial|12b|Tahoma11"; WM_SETFONT is sent when this text changes.
  const std::string key = font.name + "|" + std::to_string(font.pixels) + (font.bold ? "b" : "") +
                          "|" + fallback.name + std::to_string(fallback.pixels);
  if (key != appliedFontKey_) {
    appliedFontKey_ = key;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont(font, fallback)), TRUE);
  }
  Update();
  if (c.GetKind() != ui::Kind::Form && c.GetKind() != ui::Kind::Dialog) {
    const bool visible = c.Visible();
    // The window's own style bit is read because IsWindowVisible would also be false under a
    // hidden parent.
    if (((GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0) != visible)
      ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
  }
  refreshing_ = false;
}

void Node::PersonFocuses() {
  // Focus that moves during a refresh is not a person's doing.
  if (!Alive() || Refreshing()) return;
  ui::Control* c = &Control();
  if (c->CanFocus() && !c->Focused()) Person([c] { c->SetFocus(); });
}

void Node::AfterPerson(Renderer& renderer) {
  renderer.Flush();
}

}  // namespace s9::win32gui
