/*
 * Keeps a tree of native windows in step with a tree of headless controls. Window builds a form's
 * nodes recursively through Build and BuildChildren; later changes arrive through Schedule, which
 * queues a node until Flush refreshes it and reconciles its children. Native messages travel the
 * other way, from a host window through Route to the node or menu item concerned. Nodes are owned
 * by hand: Build releases them into the raw pointers of nodes_, and Drop hands them to graveyard_,
 * which Flush empties at its end.
 */
#include "gui/win32/Renderer.h"

#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include <algorithm>
#include <unordered_set>

#include "common/ui/Menu.h"
#include "gui/win32/Node.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/ReportRows.h"

namespace s9::win32gui {
namespace {

constexpr UINT kFlushMessage = WM_APP + 1;
constexpr UINT_PTR kDeferredTimer = 1;
// Window procedures are free functions, so they reach the renderer through this pointer; it is
// null until a renderer is constructed and again once that one is destroyed.
Renderer* current = nullptr;

LRESULT CALLBACK MessageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kFlushMessage && current) {
    current->Flush();
    return 0;
  }
  if (message == WM_TIMER && wParam == kDeferredTimer) {
    // A Win32 timer repeats until killed. It is killed before building, because building may arm
    // the same timer again and a later kill would lose that request.
    KillTimer(hwnd, kDeferredTimer);
    if (current) current->BuildDeferred();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Starts at 0 because Route can return true without setting it, as it does for WM_COMMAND.
  LRESULT result = 0;
  if (Renderer::Route(hwnd, message, wParam, lParam, result)) return result;
  if (HostWindowless(hwnd, message, wParam, lParam, result)) return result;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Register(const wchar_t* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

Renderer::Renderer() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES |
                                                     ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                                     ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  Register(kHostClass, HostProc, GetSysColorBrush(COLOR_BTNFACE));
  Register(L"WrightMessages", MessageProc, nullptr);
  RegisterNodeClasses();
  messageWindow_ = CreateWindowExW(0, L"WrightMessages", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  current = this;
}

Renderer::~Renderer() {
  // Roots are collected first because Drop erases from nodes_, which would upset a loop over it;
  // the children follow through Drop's own recursion.
  std::vector<Node*> windows;
  for (auto& [control, node] : nodes_)
    if (!node->Parent()) windows.push_back(node);
  for (Node* window : windows) Drop(*window, false);
  graveyard_.clear();
  for (WindowKeys& keys : accelerators_)
    if (keys.table) DestroyAcceleratorTable(keys.table);
  if (messageWindow_) DestroyWindow(messageWindow_);
  if (current == this) current = nullptr;
}

HWND Renderer::Window(ui::Form& form) {
  Node* node = NodeFor(form);
  if (!node) {
    // Must be false again before Flush runs, or Reconcile would put hidden parts off once more
    // instead of building them.
    deferHidden_ = true;
    node = Build(form, nullptr);
    deferHidden_ = false;
    // A timer's message comes after the windows' paint messages.
    if (!deferred_.empty()) SetTimer(messageWindow_, kDeferredTimer, 0, nullptr);
  }
  Flush();
  return node->Hwnd();
}

// One timer id serves all waiting forms, since setting it again just restarts it. The form is kept
// as a pointer, so it must outlive the wait.
void Renderer::WindowLater(ui::Form& form) {
  laterWindows_.push_back(&form);
  SetTimer(messageWindow_, kDeferredTimer, 0, nullptr);
}

void Renderer::BuildLaterWindows() {
  // The list is taken over before building, so a form added meanwhile goes into the fresh list and
  // does not disturb the loop.
  std::vector<ui::Form*> forms;
  forms.swap(laterWindows_);
  for (ui::Form* form : forms) Window(*form);
}

void Renderer::BuildDeferred() {
  // Comes before deferred_ is taken, since windows built here may add hidden nodes of their own,
  // which this same pass then fills.
  BuildLaterWindows();
  std::vector<Node*> waiting;
  waiting.swap(deferred_);
  for (Node* node : waiting)
    if (node->Alive()) BuildChildren(*node);
  Flush();
}

Node* Renderer::NodeFor(const ui::Control& control) const {
  auto it = nodes_.find(&control);
  return it == nodes_.end() ? nullptr : it->second;
}

Node* Renderer::Build(ui::Control& control, Node* parent) {
  std::unique_ptr<Node> made = MakeNode(*this, control);
  Node* node = made.release();
  // Registered before Create, so NodeFor already finds the node if creating the window leads back
  // here.
  nodes_[&control] = node;
  node->Attach(parent);
  node->Create(parent ? parent->Host() : nullptr);
  node->Refresh();
  BuildChildren(*node);
  return node;
}

void Renderer::BuildChildren(Node& node) {
  if (node.ShowsChildren() || !node.Host()) return;
  // While a window is first built, what sits on a hidden control (a page
  // control's other sheets, the pages of a tab control not chosen) waits
  // until the window has been painted, so it opens as soon as what it shows
  // is ready. Showing such a control sooner builds it through Reconcile.
  if (deferHidden_ && node.Parent() && !node.Control().Visible()) {
    deferred_.push_back(&node);
    return;
  }
  // The stacking order is touched only after a child was made; a Reconcile that adds nothing moves
  // no window.
  bool built = false;
  for (ui::Control* child : node.Control().Children())
    if (!NodeFor(*child)) {
      Build(*child, &node);
      built = true;
    }
  // Group boxes go below their siblings: a dialog's controls framed by one
  // are its siblings, and each new window is made below the ones before.
  if (!built) return;
  for (Node* child : node.Children()) {
    const ui::Kind kind = child->Control().GetKind();
    if ((kind == ui::Kind::GroupBox || kind == ui::Kind::RadioGroup) && child->Hwnd())
      SetWindowPos(child->Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // A VCL picture is drawn on its parent, under every windowed control: the
  // map's city buttons, made when a file opens, show above the map. Later
  // pictures stay above earlier ones.
  const std::vector<Node*>& children = node.Children();
  // Walking backwards keeps the pictures' order: of A and B, B goes to the bottom first and A then
  // goes under it. Both end below the group boxes, which were pushed down earlier.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->Control().GetKind() == ui::Kind::Image && (*it)->Hwnd())
      SetWindowPos((*it)->Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Renderer::Reconcile(Node& node) {
  if (node.ShowsChildren() || !node.Host()) return;
  const auto& children = node.Control().Children();
  std::unordered_set<const ui::Control*> present(children.begin(), children.end());
  // Collected first, because dropping a child may change the list being walked.
  std::vector<Node*> gone;
  for (Node* child : node.Children())
    if (!present.count(&child->Control())) gone.push_back(child);
  for (Node* child : gone) Drop(*child, false);
  BuildChildren(node);
}

void Renderer::Schedule(Node& node) {
  // A node waits in the queue at most once, however many changes it reports. No message is posted
  // during a flush, whose loop picks up late arrivals by itself.
  if (std::find(pending_.begin(), pending_.end(), &node) == pending_.end())
    pending_.push_back(&node);
  if (flushPosted_ || flushing_) return;
  flushPosted_ = true;
  PostMessageW(messageWindow_, kFlushMessage, 0, 0);
}

void Renderer::Flush() {
  flushPosted_ = false;
  // A nested call leaves the work to the outer loop, and also keeps it from freeing nodes the
  // outer call is still using.
  if (flushing_) return;
  flushing_ = true;
  while (!pending_.empty()) {
    Node* node = pending_.front();
    // Removed before Refresh, so a change reported during the refresh queues the node again. No
    // iterator is held, because Drop may erase from pending_ meanwhile.
    pending_.erase(pending_.begin());
    if (!node->Alive()) continue;
    node->Refresh();
    Reconcile(*node);
  }
  flushing_ = false;
  // Nodes whose controls ended go once nothing is on their stack.
  graveyard_.clear();
}

void Renderer::Ended(Node& node) {
  Drop(node, true);
}

// Takes the subtree out of the lookup tables and queues, children first, then parks each node in
// graveyard_ rather than deleting it, since one of its methods may still be running. The child
// list is copied so that the recursion cannot change it under the loop.
void Renderer::Drop(Node& node, bool ended) {
  std::vector<Node*> children = node.Children();
  for (Node* child : children) Drop(*child, false);
  if (node.Alive()) nodes_.erase(&node.Control());
  std::erase(pending_, &node);
  std::erase(deferred_, &node);
  for (auto it = commands_.begin(); it != commands_.end();) {
    if (node.Alive() && it->second == &node.Control()) {
      // Both maps must lose the item together; commandOf_ goes first because its key is read from
      // the entry erased next.
      commandOf_.erase(it->second);
      it = commands_.erase(it);
    } else {
      ++it;
    }
  }
  node.Forget(ended);
  graveyard_.emplace_back(&node);
}

int Renderer::CommandFor(ui::MenuItem& item) {
  // An item keeps its number: the first one asked for gets 40000, the next 40001, and asking again
  // returns the same value. WM_COMMAND carries the number in 16 bits, so it must not pass 65535.
  if (auto it = commandOf_.find(&item); it != commandOf_.end()) return it->second;
  const int command = nextCommand_++;
  commands_[command] = &item;
  commandOf_[&item] = command;
  return command;
}

void Renderer::MenuCommand(int command) {
  // A command may show a window that waited.
  BuildLaterWindows();
  auto it = commands_.find(command);
  if (it == commands_.end()) {
    if (OtherCommand) OtherCommand(command);
    Flush();
    return;
  }
  ui::MenuItem* item = it->second;
  item->UserClick();
  Flush();
}

void Renderer::AddAccelerator(HWND window, BYTE virtualFlags, WORD key, int command) {
  auto it = std::find_if(accelerators_.begin(), accelerators_.end(),
                         [window](const WindowKeys& k) { return k.window == window; });
  if (it == accelerators_.end()) it = accelerators_.insert(accelerators_.end(), {window, {}});
  it->keys.push_back(
      ACCEL{static_cast<BYTE>(virtualFlags | FVIRTKEY), key, static_cast<WORD>(command)});
  // A native accelerator table cannot be extended, so it is destroyed and made anew from all the
  // window's keys.
  if (it->table) DestroyAcceleratorTable(it->table);
  it->table = CreateAcceleratorTableW(it->keys.data(), static_cast<int>(it->keys.size()));
}

bool Renderer::TranslateAccelerators(MSG& message) {
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  for (WindowKeys& keys : accelerators_)
    if (keys.window == top && keys.table && TranslateAcceleratorW(top, keys.table, &message))
      return true;
  return false;
}

bool Renderer::Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      // Menus and accelerators send no control handle. Both end in MenuCommand, so a key and its
      // menu item act alike.
      if (lParam == 0) {
        if (current) current->MenuCommand(LOWORD(wParam));
        return true;
      }
      const HWND from = reinterpret_cast<HWND>(lParam);
      if (Node* node = NodeOf(from)) {
        // Notifications that arrive while the node is refreshing are dropped but still count as
        // handled, so updating a control is not taken for user input.
        if (!node->Refreshing() && node->Alive()) node->Command(HIWORD(wParam));
        return true;
      }
      // A native control without a node of its own is reported to the node of its parent window.
      if (Node* owner = NodeOf(GetParent(from))) {
        if (!owner->Refreshing() && owner->Alive()) owner->ChildCommand(from, HIWORD(wParam));
        return true;
      }
      return false;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      Node* node = NodeOf(header->hwndFrom);
      if (!node || node->Refreshing() || !node->Alive()) return false;
      // Assumed handled; Notify has to clear the flag to let default processing go on.
      bool handled = true;
      result = node->Notify(header, handled);
      return handled;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (Node* node = NodeOf(reinterpret_cast<HWND>(lParam))) {
        if (!node->Refreshing() && node->Alive()) node->Scroll(LOWORD(wParam));
        return true;
      }
      return false;
    case WM_MEASUREITEM:
      if (MeasureReportRow(hwnd, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
        result = TRUE;
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      Node* node = NodeOf(item->hwndItem);
      if (node && node->Alive() && node->DrawItem(item)) {
        result = TRUE;
        return true;
      }
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      Node* node = NodeOf(reinterpret_cast<HWND>(lParam));
      if (!node || !node->Alive()) return false;
      const ui::Color color = node->Control().GetFont().color;
      HDC dc = reinterpret_cast<HDC>(wParam);
      // The control's colour has red in the high byte, while COLORREF has it in the low one:
      // 0xFF8000 gives RGB(255, 128, 0), stored as 0x0080FF.
      SetTextColor(dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
      // Read-only and disabled edits send WM_CTLCOLORSTATIC, so they get the face colour below.
      // The brushes belong to the system and must not be deleted.
      if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      } else {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      return true;
    }
  }
  return false;
}

}  // namespace s9::win32gui
