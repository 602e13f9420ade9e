// A main menu as the window's native menu bar, with its items' keys in the
// window's accelerator table. A person's choice reaches the item as
// UserClick (the renderer maps the native command number back to the item).

#include "common/ui/Menu.h"
#include "common/win32/WideText.h"
#include "gui/win32/Keys.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

class MainMenuNode : public Node {
 public:
  using Node::Node;
  ~MainMenuNode() override { Unwatch(); }
  void Create(HWND host) override { window_ = host; }
  bool ShowsChildren() const override { return true; }

 protected:
  void Update() override {
    Unwatch();
    HMENU bar = CreateMenu();
    Fill(bar, Control());
    HMENU old = GetMenu(window_);
    SetMenu(window_, bar);
    if (old) DestroyMenu(old);
    DrawMenuBar(window_);
    // The bar takes room from the window, which grows to keep its client area.
    if (!old)
      if (Node* form = Parent(); form && form->Alive()) renderer_.Schedule(*form);
    if (!keysAdded_) {
      keysAdded_ = true;
      AddKeys(Control());
    }
  }

 private:
  void Fill(HMENU menu, ui::Control& parent) {
    for (ui::Control* child : parent.Children()) {
      if (child->GetKind() != ui::Kind::MenuItem) continue;
      auto* item = static_cast<ui::MenuItem*>(child);
      watched_.push_back({item, item->AddObserver([this](ui::Control& c) {
                            if (c.Destroying())
                              std::erase_if(watched_,
                                            [&c](const auto& w) { return w.first == &c; });
                            else if (Alive())
                              renderer_.Schedule(*this);
                          })});
      if (!item->Visible()) continue;
      std::wstring text = win32::Wide(item->Text());
      if (!item->Shortcut().empty()) text += L"\t" + win32::Wide(item->Shortcut());
      const UINT enabled = item->Enabled() ? MF_ENABLED : MF_GRAYED;
      if (item->Separator()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      } else if (!item->Children().empty()) {
        HMENU sub = CreatePopupMenu();
        Fill(sub, *item);
        AppendMenuW(menu, MF_POPUP | MF_STRING | enabled, reinterpret_cast<UINT_PTR>(sub),
                    text.c_str());
      } else {
        AppendMenuW(menu, MF_STRING | enabled, renderer_.CommandFor(*item), text.c_str());
      }
    }
  }
  void AddKeys(ui::Control& parent) {
    for (ui::Control* child : parent.Children()) {
      if (child->GetKind() != ui::Kind::MenuItem) continue;
      auto* item = static_cast<ui::MenuItem*>(child);
      // Several keys are separated by ";".
      const std::string& all = item->Shortcut();
      for (std::size_t start = 0; item->Children().empty() && start < all.size();) {
        std::size_t end = all.find(';', start);
        if (end == std::string::npos) end = all.size();
        BYTE flags;
        WORD key;
        if (ParseKeys(all.substr(start, end - start), flags, key))
          renderer_.AddAccelerator(window_, flags, key, renderer_.CommandFor(*item));
        start = end + 1;
      }
      AddKeys(*item);
    }
  }
  void Unwatch() {
    for (auto& [item, id] : watched_) item->RemoveObserver(id);
    watched_.clear();
  }

  HWND window_ = nullptr;
  std::vector<std::pair<ui::MenuItem*, int>> watched_;
  bool keysAdded_ = false;
};

// Items are drawn by their menu; a lone item has nothing of its own.
class MenuItemNode : public Node {
 public:
  using Node::Node;
  void Create(HWND) override {}
  bool ShowsChildren() const override { return true; }
};

}  // namespace

std::unique_ptr<Node> MakeMenuNode(Renderer& renderer, ui::Control& control) {
  if (control.GetKind() == ui::Kind::MainMenu)
    return std::make_unique<MainMenuNode>(renderer, control);
  return std::make_unique<MenuItemNode>(renderer, control);
}

}  // namespace s9::win32gui
