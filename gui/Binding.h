#pragma once
// What the renderer builds for one headless control: the Qt widget that shows
// it, repainted from the control's state on its change notices, and the
// wiring that turns a person's input into the control's User... actions.
// A binding never calls a control's program-side setters.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "common/ui/Control.h"

class QMenuBar;

namespace s9::gui {

class Renderer;

class Binding : public QObject {
 public:
  Binding(Renderer& renderer, ui::Control& control, QWidget* widget);
  ~Binding() override;

  bool Alive() const { return control_ != nullptr; }
  ui::Control& Control() const { return *control_; }
  QWidget* Widget() const { return widget_; }
  Binding* ParentBinding() const { return parent_; }
  const std::vector<Binding*>& ChildBindings() const { return children_; }

  // Where the control's children are placed; null for kinds without any.
  virtual QWidget* ChildHost() { return widget_; }
  // A binding that shows its children itself (a menu's items).
  virtual bool ShowsChildren() const { return false; }
  // The menu bar of a window, for a main menu among its children.
  virtual QMenuBar* MenuBar() { return nullptr; }
  // The widget a person's focus lands on for this control.
  virtual QWidget* FocusWidget() const { return widget_; }

  // Repaints the widget from the control, with Qt signals blocked.
  void Refresh();
  // The part of Refresh that every kind shares (bounds, enabled, visible,
  // hint, font, colour). The renderer applies it before it builds a
  // control's children, so they start out with their parent's font and
  // state instead of having each change pushed down to them afterwards.
  void ApplyCommon();

  // Called by the renderer.
  void Attach(Binding* parent);
  void Detach(Binding* child);
  // Forgets the control (`ended`: it is going away, so it is not told) and
  // takes the widget down.
  void ControlEnded(bool ended);

 protected:
  // The kind's own repaint, run inside Refresh.
  virtual void Update() {}
  // Whether the control's bounds place the widget inside its parent.
  virtual bool PlacedByBounds() const { return true; }
  // Whether the control's visibility is applied to the widget.
  virtual bool ShowsVisibility() const { return true; }

  // Runs a person's action on the headless control, then repaints what it
  // changed, this widget included (so a refused change shows as refused).
  template <typename Action>
  void Person(Action action) {
    Renderer& renderer = renderer_;
    action();
    AfterPerson(renderer);
  }
  // Signals of `object` are blocked during Refresh as the widget's are.
  void BlockDuringRefresh(QObject* object) { blocked_.push_back(object); }
  // Focus arriving in `widget` moves the form's focus to this control.
  void WatchFocus(QWidget* widget);
  // Clicks on `widget` reach the control as UserClick / UserDblClick (kinds
  // without a click signal of their own), the mouse entering it as UserHover.
  void WatchClicks(QWidget* widget);
  // The pointer entering `widget` reaches the control as UserHover (kinds
  // whose clicks come from a Qt signal of their own).
  void WatchPointer(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Renderer& renderer_;

 private:
  void AfterPerson(Renderer& renderer);

  ui::Control* control_;
  int observer_ = 0;
  QPointer<QWidget> widget_;
  Binding* parent_ = nullptr;
  std::vector<Binding*> children_;
  std::vector<QPointer<QObject>> blocked_;
  std::vector<QObject*> focusWatched_, clickWatched_, pointerWatched_;
  bool pressed_ = false;
  bool skipRelease_ = false;
  ui::Color appliedColor_ = 0x000000;
  QString fontKey_;
};

}  // namespace s9::gui
