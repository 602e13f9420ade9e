#pragma once
// One generic renderer for every headless form: it builds a Qt widget for each
// control of the form's tree, placed by the control's bounds, and repaints a
// widget whenever its control reports a change. Repaints wait for the event
// loop (or Flush), so a page filling a list line by line repaints it once.
// Its windows are drawn in the editors' style (gui/EditorStyle.h), which it
// makes the application's.
#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/ui/Control.h"
#include "common/ui/Form.h"

class QWidget;

namespace s9::gui {

class Binding;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The window that shows `form`, built on first use. It follows the form's
  // visibility, caption and client size.
  QWidget* Window(ui::Form& form);
  // What was built for a control of a rendered form; null when nothing was.
  Binding* BindingFor(const ui::Control& control) const;
  QWidget* WidgetFor(const ui::Control& control) const;

  // Repaints every control whose change notice is still pending.
  void Flush();

  // Called by the bindings.
  void Schedule(Binding& binding);
  void Ended(Binding& binding);

 private:
  Binding* Build(ui::Control& control, Binding* parent);
  void BuildChildren(Binding& binding);
  void Reconcile(Binding& binding);
  void Drop(Binding& binding, bool controlEnded);
  void BuildDeferred();

  std::unordered_map<const ui::Control*, Binding*> bindings_;
  std::vector<Binding*> windows_;
  std::vector<Binding*> pending_;
  std::unique_ptr<QObject> context_;
  bool flushPosted_ = false;
  bool flushing_ = false;
  // Hidden controls whose children wait for their window's first paint.
  std::vector<Binding*> deferred_;
  bool deferHidden_ = false;
};

}  // namespace s9::gui
