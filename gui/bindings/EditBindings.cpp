// Text entry: edits, mask edits, memos and spin edits. What a person types
// reaches the control key by key through its own filters (see TypingFilter).
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "common/ui/Edit.h"
#include "common/ui/SpinEdit.h"
#include "gui/Binding.h"
#include "gui/TypingFilter.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// Glyphs reaching the top and the bottom of a text row.
constexpr char kTextRowsSample[] = "国_gy";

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

// Text rows taller than the room inside a small box's border (a CJK font's
// line is taller than its glyphs) would sit on the bottom border and lose
// the descenders: the line is then placed so that the glyphs themselves are
// centred inside the border, as the described programs' system font sits.
void FitTextRows(QLineEdit* line) {
  QStyleOptionFrame option;
  option.initFrom(line);
  option.lineWidth = line->hasFrame()
                         ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                         : 0;
  const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
  const QFontMetrics metrics = line->fontMetrics();
  QMargins margins(line->textMargins().left(), 0, line->textMargins().right(), 0);
  if (metrics.height() > contents.height()) {
    const QRect ink = metrics.tightBoundingRect(QString::fromUtf8(kTextRowsSample));
    // Baseline that centres the glyphs, rounded down the box.
    const int doubled = contents.top() + contents.bottom() - ink.top() - ink.bottom();
    const int baseline = (doubled + 1) / 2;
    // The editor centres a line box exactly the font's height: make the
    // box that tall, starting where the baseline wants it.
    const int top = baseline - metrics.ascent();
    margins.setTop(top - contents.top());
    margins.setBottom(contents.bottom() - (top + metrics.height() - 1));
  }
  if (margins != line->textMargins()) line->setTextMargins(margins);
}

// Fits the rows again whenever the box's size or font changes.
class RowFitter : public QObject {
 public:
  explicit RowFitter(QLineEdit* line) : QObject(line) { line->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
      FitTextRows(static_cast<QLineEdit*>(watched));
    return false;
  }
};

class LineEditBinding : public Binding {
 public:
  LineEditBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QLineEdit(host)) {
    line_ = static_cast<QLineEdit*>(Widget());
    new RowFitter(line_);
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
    new RowFitter(line);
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
