// Text entry: edits, mask edits, memos and spin edits. What a person types
// reaches the control key by key through its own filters (see TypingFilter).
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "common/ui/Edit.h"
#include "common/ui/SpinEdit.h"
#include "gui/Binding.h"
#include "gui/TypingFilter.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// The typing of an edit kind: editor positions to bytes and back.
TypingFilter::Type TypeInto(ui::Edit* edit, std::function<void(std::function<void()>)> person) {
  return [edit, person](int start, int length, const QString& text) {
    std::size_t caret = 0;
    person([&] {
      std::size_t from = EditorToBytes(edit->Text(), start);
      std::size_t to = EditorToBytes(edit->Text(), start + length);
      caret = edit->UserTypeAt(from, to - from, text.toStdString());
    });
    return BytesToEditor(edit->Text(), caret);
  };
}

class LineEditBinding : public Binding {
 public:
  LineEditBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QLineEdit(host)) {
    line_ = static_cast<QLineEdit*>(Widget());
    auto* edit = static_cast<ui::Edit*>(&control);
    new TypingFilter(line_, TypeInto(edit, [this](std::function<void()> f) { Person(f); }));
    WatchFocus(line_);
    WatchClicks(line_);
  }

 protected:
  void Update() override {
    const auto& edit = static_cast<const ui::Edit&>(Control());
    QString text = EditorTextOf(edit.Text());
    if (line_->text() != text) line_->setText(text);
    line_->setReadOnly(edit.ReadOnly());
  }

 private:
  QLineEdit* line_;
};

class MemoBinding : public Binding {
 public:
  MemoBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QPlainTextEdit(host)) {
    plain_ = static_cast<QPlainTextEdit*>(Widget());
    plain_->setTabChangesFocus(true);
    auto* edit = static_cast<ui::Edit*>(&control);
    new TypingFilter(plain_, TypeInto(edit, [this](std::function<void()> f) { Person(f); }));
    WatchFocus(plain_);
  }

 protected:
  void Update() override {
    const auto& edit = static_cast<const ui::Edit&>(Control());
    QString text = EditorTextOf(edit.Text());
    if (plain_->toPlainText() != text) plain_->setPlainText(text);
    plain_->setReadOnly(edit.ReadOnly());
  }

 private:
  QPlainTextEdit* plain_;
};

// VCL TSpinEdit: an edit with a pair of arrow buttons at its right edge.
class SpinWidget : public QWidget {
 public:
  explicit SpinWidget(QWidget* host) : QWidget(host) {
    line = new QLineEdit(this);
    up = new QToolButton(this);
    down = new QToolButton(this);
    for (QToolButton* button : {up, down}) {
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoRepeat(true);
    }
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    setFocusProxy(line);
  }
  QLineEdit* line;
  QToolButton* up;
  QToolButton* down;

 protected:
  void resizeEvent(QResizeEvent*) override {
    int arrows = std::min(16, width() / 3);
    line->setGeometry(0, 0, width() - arrows, height());
    up->setGeometry(width() - arrows, 0, arrows, height() / 2);
    down->setGeometry(width() - arrows, height() / 2, arrows, height() - height() / 2);
  }
};

class SpinEditBinding : public Binding {
 public:
  SpinEditBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new SpinWidget(host)) {
    spin_ = static_cast<SpinWidget*>(Widget());
    auto* edit = static_cast<ui::SpinEdit*>(&control);
    auto arrows = [this, edit](QKeyEvent* key) {
      if (key->key() == Qt::Key_Up)
        Person([edit] { edit->UserUp(); });
      else if (key->key() == Qt::Key_Down)
        Person([edit] { edit->UserDown(); });
      else
        return false;
      spin_->line->setCursorPosition(spin_->line->text().size());
      return true;
    };
    new TypingFilter(spin_->line, TypeInto(edit, [this](std::function<void()> f) { Person(f); }),
                     arrows);
    QObject::connect(spin_->up, &QToolButton::clicked, this,
                     [this, edit] { Person([edit] { edit->UserUp(); }); });
    QObject::connect(spin_->down, &QToolButton::clicked, this,
                     [this, edit] { Person([edit] { edit->UserDown(); }); });
    WatchFocus(spin_->line);
  }
  QWidget* FocusWidget() const override { return spin_->line; }

 protected:
  void Update() override {
    const auto& edit = static_cast<const ui::SpinEdit&>(Control());
    QString text = QString::fromStdString(edit.Text());
    if (spin_->line->text() != text) spin_->line->setText(text);
    spin_->line->setReadOnly(edit.ReadOnly());
  }

 private:
  SpinWidget* spin_;
};

}  // namespace

std::unique_ptr<Binding> MakeEditBinding(Renderer& renderer, ui::Control& control, QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::Edit:
    case ui::Kind::MaskEdit:
      return std::make_unique<LineEditBinding>(renderer, control, host);
    case ui::Kind::Memo:
      return std::make_unique<MemoBinding>(renderer, control, host);
    case ui::Kind::SpinEdit:
      return std::make_unique<SpinEditBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
