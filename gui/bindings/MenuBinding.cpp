// A main menu as the window's menu bar. Captions keep their '&' accelerators
// (Qt reads them the same way), "-" is a separator, and choosing an item
// reaches it as UserClick.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "common/ui/Menu.h"
#include "gui/Binding.h"
#include "gui/Renderer.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

class MenuBinding : public Binding {
 public:
  MenuBinding(Renderer& renderer, ui::Control& control, QMenuBar* bar)
      : Binding(renderer, control, bar) {}
  ~MenuBinding() override {
    for (auto& [item, id] : observed_) item->RemoveObserver(id);
  }
  bool ShowsChildren() const override { return true; }
  QWidget* FocusWidget() const override { return nullptr; }

 protected:
  bool PlacedByBounds() const override { return false; }
  bool ShowsVisibility() const override { return false; }

  void Update() override {
    std::vector<const ui::Control*> shape;
    Shape(Control(), shape);
    if (shape != shape_) Rebuild();
    shape_ = std::move(shape);
    for (auto& [item, action] : actions_) {
      action->setText(QString::fromStdString(item->Text()));
      action->setEnabled(item->Enabled());
      action->setVisible(item->Visible());
    }
    auto* bar = static_cast<QMenuBar*>(Widget());
    bar->setVisible(!bar->actions().isEmpty());
  }

 private:
  // The items in tree order, with a null after each item's children: the
  // menu is rebuilt only when this changes.
  void Shape(const ui::Control& parent, std::vector<const ui::Control*>& shape) {
    for (const ui::Control* child : parent.Children()) {
      if (child->GetKind() != ui::Kind::MenuItem) continue;
      shape.push_back(child);
      Shape(*child, shape);
      shape.push_back(nullptr);
    }
  }

  void Rebuild() {
    auto* bar = static_cast<QMenuBar*>(Widget());
    // An item's own handler may be running, so the old menus go later.
    for (QAction* action : bar->actions()) {
      bar->removeAction(action);
      if (QMenu* menu = action->menu())
        menu->deleteLater();
      else
        action->deleteLater();
    }
    actions_.clear();
    for (ui::Control* item : Control().Children()) {
      if (item->GetKind() != ui::Kind::MenuItem) continue;
      Observe(item);
      if (item->Children().empty()) {
        bar->addAction(MakeAction(static_cast<ui::MenuItem*>(item), bar));
        continue;
      }
      QMenu* menu = bar->addMenu(QString());
      actions_[item] = menu->menuAction();
      Fill(menu, *item);
    }
    // The window's size counts the menu bar once it has items.
    if (Binding* window = ParentBinding(); window && window->Alive()) renderer_.Schedule(*window);
  }

  void Fill(QMenu* menu, ui::Control& parent) {
    for (ui::Control* child : parent.Children()) {
      if (child->GetKind() != ui::Kind::MenuItem) continue;
      auto* item = static_cast<ui::MenuItem*>(child);
      Observe(item);
      if (item->Separator()) {
        menu->addSeparator();
      } else if (!item->Children().empty()) {
        QMenu* sub = menu->addMenu(QString());
        actions_[item] = sub->menuAction();
        Fill(sub, *item);
      } else {
        menu->addAction(MakeAction(item, menu));
      }
    }
  }

  QAction* MakeAction(ui::MenuItem* item, QObject* owner) {
    auto* action = new QAction(owner);
    actions_[item] = action;
    if (!item->Shortcut().empty()) {
      // Alternatives are apart by "; " ("Ctrl+Y; Ctrl+Shift+Z").
      action->setShortcuts(QKeySequence::listFromString(QString::fromStdString(item->Shortcut())));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, this, [this, item] {
      if (Alive()) Person([item] { item->UserClick(); });
    });
    return action;
  }

  void Observe(ui::Control* item) {
    if (observed_.count(item)) return;
    observed_[item] = item->AddObserver([this](ui::Control& c) {
      if (c.Destroying()) {
        observed_.erase(&c);
        actions_.erase(&c);
        shape_.clear();
      }
      if (Alive()) renderer_.Schedule(*this);
    });
  }

  std::map<ui::Control*, int> observed_;
  std::map<ui::Control*, QAction*> actions_;
  std::vector<const ui::Control*> shape_;
};

// An item outside a main menu has nothing to show of its own.
class SilentBinding : public Binding {
 public:
  SilentBinding(Renderer& renderer, ui::Control& control) : Binding(renderer, control, nullptr) {}
  bool ShowsChildren() const override { return true; }
};

}  // namespace

std::unique_ptr<Binding> MakeMenuBinding(Renderer& renderer, ui::Control& control,
                                         Binding* parent) {
  QMenuBar* bar = parent ? parent->MenuBar() : nullptr;
  if (control.GetKind() == ui::Kind::MainMenu && bar)
    return std::make_unique<MenuBinding>(renderer, control, bar);
  return std::make_unique<SilentBinding>(renderer, control);
}

}  // namespace s9::gui
