#pragma once
// What the Win32 renderer builds for one headless control: the native window
// that shows it, repainted from the control's state on its change notices,
// and the handlers that turn the control's notifications (WM_COMMAND,
// WM_NOTIFY, WM_HSCROLL) into its User... actions. A node never calls a
// control's program-side setters.
#include <windows.h>

#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::win32gui {

class Renderer;

class Node {
 public:
  Node(Renderer& renderer, ui::Control& control);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  bool Alive() const { return control_ != nullptr; }
  ui::Control& Control() const { return *control_; }
  HWND Hwnd() const { return hwnd_; }
  Node* Parent() const { return parent_; }
  std::vector<Node*>& Children() { return children_; }

  // Makes the native window inside `host` (the parent's Host()).
  virtual void Create(HWND host) = 0;
  // Where the control's children are placed; null for kinds without any.
  virtual HWND Host() { return nullptr; }
  // A node that shows its children itself (a menu's items).
  virtual bool ShowsChildren() const { return false; }

  // Notifications from the native control, routed by the renderer.
  virtual void Command(int /*code*/) {}
  // A native window the node made inside its own (a radio group's buttons).
  virtual void ChildCommand(HWND /*child*/, int /*code*/) {}
  virtual LRESULT Notify(NMHDR* /*header*/, bool& handled) {
    handled = false;
    return 0;
  }
  virtual void Scroll(int /*code*/) {}
  virtual bool DrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }

  // A node without a window of its own, drawn by its host (a VCL graphic
  // control such as a label): under every windowed sibling, as in VCL.
  virtual bool Windowless() const { return false; }
  // Where it draws in its host's client area, and whether a click there is its.
  virtual RECT Area() const { return {}; }
  virtual bool TakesClicks() const { return false; }
  virtual void Paint(HDC /*dc*/) {}
  virtual void Click(bool /*doubled*/) {}

  // Repaints the native control from the headless one, its notifications
  // ignored meanwhile.
  void Refresh();
  bool Refreshing() const { return refreshing_; }

  void Attach(Node* parent);
  void Forget(bool ended);

 protected:
  // The kind's own repaint, inside Refresh.
  virtual void Update() {}
  // A windowless node's drawing taken off its host, as it goes.
  virtual void Withdraw() {}
  virtual bool PlacedByBounds() const { return true; }
  // Makes a native child of `host` of `windowClass` at the control's bounds,
  // and remembers it as this node's.
  HWND Make(const wchar_t* windowClass, DWORD style, HWND host, DWORD exStyle = 0);
  // Another native window that belongs to this node (its notifications reach it).
  void Own(HWND hwnd);

  // Runs a person's action, then repaints what it changed.
  template <typename Action>
  void Person(Action action) {
    Renderer& renderer = renderer_;
    action();
    AfterPerson(renderer);
  }
  // Focus arriving in the native control moves the form's focus here first.
  void PersonFocuses();

  Renderer& renderer_;
  HWND hwnd_ = nullptr;

 private:
  static void AfterPerson(Renderer& renderer);

  ui::Control* control_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  int observer_ = 0;
  bool refreshing_ = false;
  std::string appliedFontKey_;
};

// The native window's node, or null.
Node* NodeOf(HWND hwnd);

}  // namespace s9::win32gui
