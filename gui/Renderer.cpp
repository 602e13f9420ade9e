#include "gui/Renderer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <unordered_set>

#include "gui/Binding.h"
#include "gui/EditorStyle.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// Runs `then` once, when the event loop is back after the first paint of
// `window`.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then)
      : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this, then = std::move(then_)] {
        then();
        deleteLater();
      });
      then_ = nullptr;
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

Renderer::Renderer() : context_(std::make_unique<QObject>()) {
  UseEditorStyle();
}

Renderer::~Renderer() {
  std::vector<Binding*> all;
  for (auto& [control, binding] : bindings_) all.push_back(binding);
  std::vector<QWidget*> windows;
  for (Binding* window : windows_)
    if (window->Widget()) windows.push_back(window->Widget());
  for (Binding* binding : all) delete binding;
  for (QWidget* window : windows) delete window;
}

QWidget* Renderer::Window(ui::Form& form) {
  Binding* binding = BindingFor(form);
  if (!binding) {
    deferHidden_ = true;
    binding = Build(form, nullptr);
    deferHidden_ = false;
    windows_.push_back(binding);
    if (!deferred_.empty() && binding->Widget())
      new FirstPaintWatch(binding->Widget(), [this] { BuildDeferred(); });
  }
  Flush();
  return binding->Widget();
}

void Renderer::BuildDeferred() {
  std::vector<Binding*> waiting;
  waiting.swap(deferred_);
  for (Binding* binding : waiting)
    if (binding->Alive()) BuildChildren(*binding);
}

Binding* Renderer::BindingFor(const ui::Control& control) const {
  auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second;
}

QWidget* Renderer::WidgetFor(const ui::Control& control) const {
  Binding* binding = BindingFor(control);
  return binding ? binding->Widget() : nullptr;
}

Binding* Renderer::Build(ui::Control& control, Binding* parent) {
  std::unique_ptr<Binding> made = MakeBinding(*this, control, parent);
  Binding* binding = made.release();
  bindings_[&control] = binding;
  binding->Attach(parent);
  binding->ApplyCommon();
  BuildChildren(*binding);
  binding->Refresh();
  return binding;
}

void Renderer::BuildChildren(Binding& binding) {
  if (binding.ShowsChildren()) return;
  // While a window is first built, what sits on a hidden control (a page
  // control's other sheets, the pages of a tab control not chosen) waits
  // until the window has been painted, so it opens as soon as what it shows
  // is ready. Showing such a control sooner builds it through Reconcile.
  if (deferHidden_ && binding.ParentBinding() && !binding.Control().Visible()) {
    deferred_.push_back(&binding);
    return;
  }
  for (ui::Control* child : binding.Control().Children())
    if (!BindingFor(*child)) Build(*child, &binding);
}

// Children created or destroyed at run time (a page's run-time buttons).
void Renderer::Reconcile(Binding& binding) {
  if (binding.ShowsChildren()) return;
  const auto& children = binding.Control().Children();
  std::unordered_set<const ui::Control*> present(children.begin(), children.end());
  std::vector<Binding*> gone;
  for (Binding* child : binding.ChildBindings())
    if (!present.count(&child->Control())) gone.push_back(child);
  for (Binding* child : gone) Drop(*child, false);
  BuildChildren(binding);
}

void Renderer::Schedule(Binding& binding) {
  if (std::find(pending_.begin(), pending_.end(), &binding) == pending_.end())
    pending_.push_back(&binding);
  if (flushPosted_ || flushing_) return;
  flushPosted_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    flushPosted_ = false;
    Flush();
  });
}

void Renderer::Flush() {
  if (flushing_) return;
  flushing_ = true;
  while (!pending_.empty()) {
    Binding* binding = pending_.front();
    pending_.erase(pending_.begin());
    if (!binding->Alive()) continue;
    binding->Refresh();
    Reconcile(*binding);
  }
  flushing_ = false;
}

void Renderer::Ended(Binding& binding) {
  Drop(binding, true);
}

void Renderer::Drop(Binding& binding, bool controlEnded) {
  std::vector<Binding*> children = binding.ChildBindings();
  for (Binding* child : children) Drop(*child, false);
  bindings_.erase(&binding.Control());
  std::erase(pending_, &binding);
  std::erase(deferred_, &binding);
  std::erase(windows_, &binding);
  if (binding.ParentBinding()) binding.ParentBinding()->Detach(&binding);
  binding.ControlEnded(controlEnded);
  // The binding may be on the stack (its own person's action ended the
  // control), so it goes when the event loop next runs.
  binding.deleteLater();
}

}  // namespace s9::gui
