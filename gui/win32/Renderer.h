#pragma once
// The Win32 renderer of every headless form: a native window for each
// control of the form's tree, placed by the control's bounds, repainted when
// its control reports a change. Repaints wait for the message loop (or
// Flush), so a page filling a list line by line repaints it once.
#include <windows.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/ui/Control.h"
#include "common/ui/Form.h"

namespace s9::ui {
class MenuItem;
}

namespace s9::win32gui {

class Node;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The window that shows `form`, built on first use.
  HWND Window(ui::Form& form);
  // The same, built once the windows already made have been painted (a
  // window not shown at start, such as an about box), or sooner when a menu
  // command arrives first.
  void WindowLater(ui::Form& form);
  Node* NodeFor(const ui::Control& control) const;

  void Flush();
  void Schedule(Node& node);
  void Ended(Node& node);

  // Menu commands: the number a native menu item carries for a headless item.
  int CommandFor(ui::MenuItem& item);
  void MenuCommand(int command);
  // Commands of no menu item (a program's own accelerator table).
  std::function<void(int command)> OtherCommand;
  // Keys of menu items ("Ctrl+S"), for the message loop.
  void AddAccelerator(HWND window, BYTE virtualFlags, WORD key, int command);
  bool TranslateAccelerators(MSG& message);

  // The routing every host window shares: WM_COMMAND, WM_NOTIFY, scrolls,
  // owner drawing and text colours reach the node of the native control.
  static bool Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  Node* Build(ui::Control& control, Node* parent);
  void BuildChildren(Node& node);
  void Reconcile(Node& node);
  void Drop(Node& node, bool ended);
  void BuildLaterWindows();

  std::unordered_map<const ui::Control*, Node*> nodes_;
  std::vector<Node*> pending_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::unordered_map<int, ui::MenuItem*> commands_;
  std::unordered_map<const ui::MenuItem*, int> commandOf_;
  int nextCommand_ = 40000;
  struct WindowKeys {
    HWND window;
    std::vector<ACCEL> keys;
    HACCEL table = nullptr;
  };
  std::vector<WindowKeys> accelerators_;
  HWND messageWindow_ = nullptr;
  bool flushPosted_ = false;
  bool flushing_ = false;
  // Hidden controls whose children wait until their window has been painted.
  std::vector<Node*> deferred_;
  std::vector<ui::Form*> laterWindows_;
  bool deferHidden_ = false;

 public:
  // Builds what waited (called once the windows have been painted).
  void BuildDeferred();
};

// The class names of the renderer's own windows.
inline constexpr const wchar_t* kFormClass = L"WrightForm";
inline constexpr const wchar_t* kHostClass = L"WrightHost";
inline constexpr const wchar_t* kPaintClass = L"WrightPaint";

}  // namespace s9::win32gui
