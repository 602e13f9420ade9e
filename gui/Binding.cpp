/*
 * Keeps one Qt widget and one headless control in step, in both directions. A change notice from
 * the control only schedules the binding with the renderer; the repaint is Refresh, which applies
 * the shared state and then the kind's own Update. Input goes the other way: the event filter
 * turns Qt events into User... actions, and Person runs them, flushes the renderer and repaints.
 * ControlEnded sets control_ to null, which Refresh and the filter check because the widget and
 * binding can outlive the control.
 */
#include "gui/Binding.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include "common/ui/Form.h"
#include "gui/Fonts.h"
#include "gui/Renderer.h"

namespace s9::gui {

Binding::Binding(Renderer& renderer, ui::Control& control, QWidget* widget)
    : renderer_(renderer), control_(&control), widget_(widget) {
  observer_ = control.AddObserver([this](ui::Control& c) {
    if (c.Destroying())
      renderer_.Ended(*this);
    else
      renderer_.Schedule(*this);
  });
  if (widget) widget->setObjectName(QString::fromStdString(control.Name()));
}

Binding::~Binding() {
  // A control that outlives its binding would otherwise go on calling a lambda whose `this` is
  // gone.
  if (control_) control_->RemoveObserver(observer_);
}

void Binding::Attach(Binding* parent) {
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
}

void Binding::Detach(Binding* child) {
  std::erase(children_, child);
}

void Binding::ControlEnded(bool ended) {
  // A control that lives on must lose its observer here, because the destructor will find control_
  // null and skip it.
  if (!ended && control_) control_->RemoveObserver(observer_);
  control_ = nullptr;
  if (widget_) {
    // Deletion waits for the event loop, so the widget is hidden at once.
    widget_->hide();
    widget_->deleteLater();
  }
}

void Binding::Refresh() {
  if (!control_) return;
  // The blockers last until the function returns, so values written to the widget don't come back
  // as a person's input.
  std::vector<QSignalBlocker> blockers;
  if (widget_) blockers.emplace_back(widget_.data());
  for (const QPointer<QObject>& object : blocked_)
    if (object) blockers.emplace_back(object.data());
  ApplyCommon();
  Update();
  // The person's focus follows the form's, so a handler's SetFocus shows.
  QWidget* focus = FocusWidget();
  if (focus && control_->Focused() && focus->isEnabled()) {
    QWidget* current = QApplication::focusWidget();
    // Focus already on a child of the widget, such as an inner editor, stays where it is.
    bool inside = current && (current == focus || focus->isAncestorOf(current));
    if (!inside && focus->window()->isVisible()) focus->setFocus(Qt::OtherFocusReason);
  }
}

void Binding::ApplyCommon() {
  if (!widget_) return;
  const ui::Control& c = *control_;
  if (PlacedByBounds()) {
    const ui::Rect& r = c.Bounds();
    // With a width or height of zero or less the widget is only moved and keeps its present size.
    if (r.width > 0 && r.height > 0)
      widget_->setGeometry(r.left, r.top, r.width, r.height);
    else
      widget_->move(r.left, r.top);
  }
  widget_->setEnabled(c.Enabled());
  if (ShowsVisibility()) widget_->setVisible(c.Visible());
  widget_->setToolTip(QString::fromStdString(c.Hint()));
  const ui::Font& font = c.GetFont();
  // A non-empty fontKey_ means a font was set earlier, so a control that returns to the default
  // description still gets its font replaced.
  if (!font.name.empty() || font.pixels > 0 || font.bold || !fontKey_.isEmpty()) {
    const ui::Form* form = c.OwnerForm();
    ui::Font fallback = form ? form->GetFont() : ui::Font{};
    QString key = QString::fromStdString(font.name + "|" + fallback.name + "|") +
                  QString::number(font.pixels) + "|" + QString::number(fallback.pixels) +
                  (font.bold ? "b" : "");
    if (key != fontKey_) {
      widget_->setFont(UiFont(font, fallback));
      fontKey_ = key;
    }
  }
  if (font.color != appliedColor_) {
    QPalette palette = widget_->palette();
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. The Disabled
    // group is left alone, so disabled text keeps its own colour.
    QColor color(static_cast<int>((font.color >> 16) & 0xFF),
                 static_cast<int>((font.color >> 8) & 0xFF), static_cast<int>(font.color & 0xFF));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(group, role, color);
    widget_->setPalette(palette);
    appliedColor_ = font.color;
  }
}

void Binding::AfterPerson(Renderer& renderer) {
  renderer.Flush();
  // Deleting a binding waits for the event loop, so `this` is still here.
  if (Alive()) Refresh();
}

void Binding::WatchFocus(QWidget* widget) {
  focusWatched_.push_back(widget);
  widget->installEventFilter(this);
}

void Binding::WatchClicks(QWidget* widget) {
  clickWatched_.push_back(widget);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

void Binding::WatchPointer(QWidget* widget) {
  pointerWatched_.push_back(widget);
  widget->installEventFilter(this);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  if (event->type() == QEvent::Enter &&
      std::find(pointerWatched_.begin(), pointerWatched_.end(), watched) != pointerWatched_.end()) {
    ui::Control* c = control_;
    if (c->OnMouseMove) Person([c] { c->UserHover(); });
    return false;
  }
  bool focusWatched =
      std::find(focusWatched_.begin(), focusWatched_.end(), watched) != focusWatched_.end();
  if (event->type() == QEvent::FocusIn && focusWatched) {
    // The setFocus in Refresh arrives here too, since signal blockers don't stop events; the
    // control is already focused then, so no action runs.
    if (control_->CanFocus() && !control_->Focused()) {
      ui::Control* c = control_;
      Person([c] { c->UserFocus(); });
    }
    return false;
  }
  if (std::find(clickWatched_.begin(), clickWatched_.end(), watched) == clickWatched_.end())
    return false;
  ui::Control* c = control_;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
      return false;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !pressed_) return false;
      pressed_ = false;
      if (skipRelease_) {
        skipRelease_ = false;
        return false;
      }
      // Letting go outside the widget cancels the click.
      if (static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        Person([c] { c->UserClick(); });
      return false;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      // The second press of a double click: a click of its own, then the
      // double-click event when the control listens for one.
      pressed_ = true;
      if (c->OnDblClick) {
        // The release still to come belongs to the double click and must not count as a click.
        // Press, release, double click, release gives UserClick then UserDblClick; with no
        // OnDblClick it gives UserClick twice.
        skipRelease_ = true;
        Person([c] { c->UserDblClick(); });
      }
      return false;
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (c->OnMouseMove) Person([c] { c->UserHover(); });
      return false;
    default:
      return false;
  }
}

}  // namespace s9::gui
