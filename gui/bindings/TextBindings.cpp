// Texts that show and do not edit: labels, static texts, group boxes,
// panels and the status line.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "gui/Fonts.h"

#include "common/ui/Control.h"
#include "common/ui/Label.h"
#include "gui/Binding.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

QString ShownText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A caption drawn as the described toolkits draw one: from the top left,
// breaking lines at words, or anywhere when a word is wider than the label
// (a name set in a column one character wide).
class LabelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetCaption(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
  }
  const QString& Caption() const { return text_; }
  void SetShowsIcon(bool icon) {
    if (icon == icon_) return;
    icon_ = icon;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (icon_) {
      QApplication::windowIcon().paint(&painter, rect());
      return;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    int step = LineStep(font());
    int baseline = LineBaseline(font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int top = 0;
    for (const QString& paragraph : text_.split('\n')) {
      QTextLayout layout(paragraph, font());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += step;
      }
      layout.endLayout();
      layout.draw(&painter, QPointF(0, 0));
    }
  }

 private:
  QString text_;
  bool icon_ = false;
};

class LabelBinding : public Binding {
 public:
  LabelBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new LabelWidget(host)) {
    label_ = static_cast<LabelWidget*>(Widget());
    WatchClicks(label_);
  }

 protected:
  void Update() override {
    label_->SetCaption(ShownText(Control().Text()));
    const bool icon = static_cast<const ui::Label&>(Control()).IconResource() != 0;
    label_->SetShowsIcon(icon);
    // Win32 shows an icon at its own size, 32 x 32 for a large one.
    if (icon) label_->resize(32, 32);
    // A VCL label sizes itself to a one-line caption that outgrows it.
    const ui::Rect& bounds = Control().Bounds();
    QFontMetrics metrics(label_->font());
    int step = LineStep(label_->font());
    bool oneLine = bounds.height < 2 * step && !label_->Caption().contains('\n');
    if (Control().GetKind() == ui::Kind::Label && oneLine) {
      int width = metrics.horizontalAdvance(label_->Caption());
      label_->resize(std::max(bounds.width, width), std::max(bounds.height, step));
    }
  }

 private:
  LabelWidget* label_;
};

class GroupBoxBinding : public Binding {
 public:
  GroupBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QGroupBox(host)) {
    WatchClicks(Widget());
  }

 protected:
  void Update() override {
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(Control().Text()));
  }
};

// A VCL panel is a raised box with a centred caption; a Win32 child dialog
// (the pages of a tab control) is a plain area.
class PanelBinding : public Binding {
 public:
  PanelBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QLabel(host)) {
    auto* panel = static_cast<QLabel*>(Widget());
    if (control.GetToolkit() == ui::Toolkit::Vcl) {
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(1);
    }
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    WatchClicks(panel);
  }

 protected:
  void Update() override {
    if (Control().GetToolkit() == ui::Toolkit::Vcl)
      static_cast<QLabel*>(Widget())->setText(ShownText(Control().Text()));
  }
};

class StatusBarBinding : public Binding {
 public:
  StatusBarBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QLabel(host)) {
    auto* bar = static_cast<QLabel*>(Widget());
    bar->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    bar->setTextFormat(Qt::PlainText);
    bar->setIndent(3);
    WatchClicks(bar);
  }

 protected:
  void Update() override {
    auto* bar = static_cast<QLabel*>(Widget());
    bar->setText(ShownText(Control().Text()));
    // Without bounds of its own the status line sits along the bottom.
    const ui::Rect& bounds = Control().Bounds();
    if ((bounds.width <= 0 || bounds.height <= 0) && bar->parentWidget()) {
      QWidget* parent = bar->parentWidget();
      int height = bar->fontMetrics().height() + 6;
      bar->setGeometry(0, parent->height() - height, parent->width(), height);
    }
  }
};

}  // namespace

std::unique_ptr<Binding> MakeTextBinding(Renderer& renderer, ui::Control& control, QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::Label:
    case ui::Kind::Static:
      return std::make_unique<LabelBinding>(renderer, control, host);
    case ui::Kind::GroupBox:
      return std::make_unique<GroupBoxBinding>(renderer, control, host);
    case ui::Kind::Panel:
      return std::make_unique<PanelBinding>(renderer, control, host);
    case ui::Kind::StatusBar:
      return std::make_unique<StatusBarBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
