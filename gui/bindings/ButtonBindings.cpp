// Buttons of every sort: push buttons, check boxes, radio buttons and radio
// groups, speed buttons and up-down arrows. Qt's own idea of checked or down
// is repainted from the control after each click.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/RadioButton.h"
#include "common/ui/RadioGroup.h"
#include "common/ui/SpeedButton.h"
#include "common/ui/UpDown.h"
#include "gui/Binding.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

QString Caption(const ui::Control& control) {
  return QString::fromStdString(control.Text());
}

// A click reaches the control through Person and changes nothing on the widget itself; Update then
// copies the caption and the default mark back from the control.
class PushButtonBinding : public Binding {
 public:
  PushButtonBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QPushButton(host)) {
    auto* button = static_cast<QPushButton*>(Widget());
    // Qt makes push buttons inside a dialog auto-default, so whichever had the focus would answer
    // Enter. With this off, the default button is the one IsDefault marks in Update.
    button->setAutoDefault(false);
    ui::Control* c = &control;
    // The binding is the connection's context object, so Qt drops the connection when the binding
    // is destroyed.
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, c] { Person([c] { c->UserClick(); }); });
    WatchFocus(button);
    WatchPointer(button);
  }

 protected:
  void Update() override {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setText(Caption(Control()));
    button->setDefault(static_cast<const ui::Button&>(Control()).IsDefault());
  }
};

class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QCheckBox(host)) {
    ui::Control* c = &control;
    // clicked rather than toggled: setChecked in Update emits toggled but not clicked, so a
    // repaint cannot come back as another UserClick.
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, this,
                     [this, c] { Person([c] { c->UserClick(); }); });
    WatchFocus(Widget());
    WatchPointer(Widget());
  }

 protected:
  void Update() override {
    auto* box = static_cast<QCheckBox*>(Widget());
    box->setText(Caption(Control()));
    // Qt has already flipped the box when clicked arrives. If the control stays unchecked, the box
    // shows a tick until this line takes it away.
    box->setChecked(static_cast<const ui::CheckBox&>(Control()).Checked());
  }
};

class RadioButtonBinding : public Binding {
 public:
  RadioButtonBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QRadioButton(host)) {
    auto* radio = static_cast<QRadioButton*>(Widget());
    // The control clears the others of its group, not Qt.
    radio->setAutoExclusive(false);
    ui::Control* c = &control;
    QObject::connect(radio, &QRadioButton::clicked, this,
                     [this, c] { Person([c] { c->UserClick(); }); });
    WatchFocus(radio);
    WatchPointer(radio);
  }

 protected:
  void Update() override {
    auto* radio = static_cast<QRadioButton*>(Widget());
    radio->setText(Caption(Control()));
    // Without auto-exclusion a click on a radio button that is already on turns it off in Qt; this
    // puts it back to what the control says.
    radio->setChecked(static_cast<const ui::RadioButton&>(Control()).Checked());
  }
};

// VCL TRadioGroup: the items fill the columns top to bottom, spread evenly
// over the box below its caption.
class RadioGroupBinding : public Binding {
 public:
  RadioGroupBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QGroupBox(host)) {
    WatchFocus(Widget());
  }
  // The focus goes to the chosen item's button, to the first button when ItemIndex is out of range
  // (such as -1), and to the box itself when there are no items.
  QWidget* FocusWidget() const override {
    int index = group().ItemIndex();
    if (index >= 0 && index < static_cast<int>(buttons_.size())) return buttons_[index];
    return buttons_.empty() ? Widget() : buttons_.front();
  }

 protected:
  // The buttons must match the items before they are checked and placed. Arrange runs on every
  // update, since the box's size, font or column count may have changed while the items did not.
  void Update() override {
    auto* box = static_cast<QGroupBox*>(Widget());
    box->setTitle(Caption(Control()));
    const auto& items = group().Items();
    // Comparing the texts first keeps the existing buttons, and the focus on them, when just the
    // choice has changed.
    if (shown_ != items) Rebuild(items);
    // An ItemIndex of -1 matches no button and clears them all, which works because auto-exclusion
    // is off: Qt would keep the last checked button of an exclusive group on.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      buttons_[i]->setChecked(static_cast<int>(i) == group().ItemIndex());
    Arrange();
  }

 private:
  const ui::RadioGroup& group() const { return static_cast<const ui::RadioGroup&>(Control()); }

  void Rebuild(const std::vector<std::string>& items) {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    auto* g = static_cast<ui::RadioGroup*>(&Control());
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto* button = new QRadioButton(QString::fromStdString(items[i]), Widget());
      button->setAutoExclusive(false);
      // Captured by value, so each button reports the position it was built for. That stays right
      // because a change of the items rebuilds the whole set.
      int index = static_cast<int>(i);
      QObject::connect(button, &QRadioButton::clicked, this,
                       [this, g, index] { Person([g, index] { g->UserClickItem(index); }); });
      WatchFocus(button);
      BlockDuringRefresh(button);
      // A child created after its parent is already on screen stays hidden until it is shown.
      button->show();
      buttons_.push_back(button);
    }
    shown_ = items;
  }

  // Lays the buttons out column by column. Five items in two columns give (5 + 2 - 1) / 2 = 3
  // rows: items 0 to 2 go in the first column, 3 and 4 in the second.
  void Arrange() {
    if (buttons_.empty()) return;
    QWidget* box = Widget();
    int columns = std::max(1, group().Columns());
    // Rounded up so that the last items still get a row. The empty case has returned above, so
    // rows is at least 1 and can be divided by.
    int rows = (static_cast<int>(buttons_.size()) + columns - 1) / columns;
    int top = box->fontMetrics().height();
    // With a box 100 high, a font 16 high and 3 rows, each row gets (100 - 16 - 4) / 3 = 26. A
    // button is then min(26, 20) = 20 high and sits 3 below the top of its row, so row 1 starts at
    // 16 + 26 + 3 = 45.
    int rowHeight = std::max(1, (box->height() - top - 4) / rows);
    int columnWidth = (box->width() - 8) / columns;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
      int height = std::min(rowHeight, box->fontMetrics().height() + 4);
      buttons_[i]->setGeometry(8 + column * columnWidth,
                               top + row * rowHeight + (rowHeight - height) / 2, columnWidth - 2,
                               height);
    }
  }

  // The item texts the present buttons were built from; Update compares against them to decide on
  // a rebuild.
  std::vector<std::string> shown_;
  // In item order, so a button's position is its item index. The group box is their Qt parent.
  std::vector<QRadioButton*> buttons_;
};

class SpeedButtonBinding : public Binding {
 public:
  SpeedButtonBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QToolButton(host)) {
    auto* button = static_cast<QToolButton*>(Widget());
    // A speed button never takes the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ui::Control* c = &control;
    QObject::connect(button, &QToolButton::clicked, this,
                     [this, c] { Person([c] { c->UserClick(); }); });
    // The map's city buttons fill the figures grid when the pointer is on them.
    WatchPointer(button);
  }

 protected:
  void Update() override {
    auto* button = static_cast<QToolButton*>(Widget());
    const auto& speed = static_cast<const ui::SpeedButton&>(Control());
    button->setText(Caption(speed));
    button->setAutoRaise(speed.Flat());
    // Must come before setChecked, which Qt ignores on a button that is not checkable. A button
    // with GroupIndex 0 therefore never shows as held down.
    button->setCheckable(speed.GroupIndex() != 0);
    button->setChecked(speed.Down());
  }
};

// VCL TUpDown: two arrows, stacked when the control is taller than wide.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* host) : QWidget(host) {
    up = new QToolButton(this);
    down = new QToolButton(this);
    for (QToolButton* button : {up, down}) {
      button->setFocusPolicy(Qt::NoFocus);
      // While an arrow is held, Qt emits clicked again and again, and each one becomes a further
      // UserArrow step.
      button->setAutoRepeat(true);
    }
  }
  QToolButton* up;
  QToolButton* down;

 protected:
  // Places both arrows from the current size; a square counts as stacked. The second arrow takes
  // the odd pixel, so a height of 25 splits into 12 for up and 13 for down. Side by side, down is
  // on the left and up on the right.
  void resizeEvent(QResizeEvent*) override {
    if (height() >= width()) {
      up->setArrowType(Qt::UpArrow);
      down->setArrowType(Qt::DownArrow);
      up->setGeometry(0, 0, width(), height() / 2);
      down->setGeometry(0, height() / 2, width(), height() - height() / 2);
    } else {
      up->setArrowType(Qt::RightArrow);
      down->setArrowType(Qt::LeftArrow);
      down->setGeometry(0, 0, width() / 2, height());
      up->setGeometry(width() / 2, 0, width() - width() / 2, height());
    }
  }
};

// The arrows show no value of their own; they just pass the direction to the control.
class UpDownBinding : public Binding {
 public:
  UpDownBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new UpDownWidget(host)) {
    auto* widget = static_cast<UpDownWidget*>(Widget());
    auto* updown = static_cast<ui::UpDown*>(&control);
    QObject::connect(widget->up, &QToolButton::clicked, this, [this, updown] {
      Person([updown] { updown->UserArrow(ui::UpDownButton::Up); });
    });
    QObject::connect(widget->down, &QToolButton::clicked, this, [this, updown] {
      Person([updown] { updown->UserArrow(ui::UpDownButton::Down); });
    });
  }
};

}  // namespace

// The kind picked here is what justifies the unchecked static_casts inside the binding classes, so
// a kind must be paired with the class that casts to its control type.
std::unique_ptr<Binding> MakeButtonBinding(Renderer& renderer, ui::Control& control,
                                           QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::Button:
      return std::make_unique<PushButtonBinding>(renderer, control, host);
    case ui::Kind::CheckBox:
      return std::make_unique<CheckBoxBinding>(renderer, control, host);
    case ui::Kind::RadioButton:
      return std::make_unique<RadioButtonBinding>(renderer, control, host);
    case ui::Kind::RadioGroup:
      return std::make_unique<RadioGroupBinding>(renderer, control, host);
    case ui::Kind::SpeedButton:
      return std::make_unique<SpeedButtonBinding>(renderer, control, host);
    case ui::Kind::UpDown:
      return std::make_unique<UpDownBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
