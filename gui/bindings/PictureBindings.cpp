// Pictures: a paint box replaying what its OnPaint drew, a decoded picture,
// and a portrait box drawing one picture of its image list.
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "common/ui/Image.h"
#include "common/ui/PaintBox.h"
#include "gui/Binding.h"
#include "gui/Pictures.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

QColor ToQColor(int rgb) {
  auto color = static_cast<ui::Color>(rgb);
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

// The angle in Qt's sixteenths of a degree (counter-clockwise, y up) of the
// ray from the centre through (x, y).
int RayAngle(QPointF centre, int x, int y) {
  double degrees = std::atan2(centre.y() - y, x - centre.x()) * 180.0 / M_PI;
  return static_cast<int>(std::lround(degrees * 16.0));
}

// Replays a canvas record with GDI's conventions: shapes fill with the brush
// and outline with the pen inside their right and bottom edges; a pie runs
// counter-clockwise from the ray through (x3, y3) to the ray through (x4, y4);
// text is drawn on the brush colour from its top left.
class PaintBoxWidget : public QWidget {
 public:
  PaintBoxWidget(QWidget* host, const ui::PaintBox& box) : QWidget(host), box_(box) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor brush = Qt::white, pen = Qt::black;
    for (const ui::PaintOp& op : box_.LastPaint()) {
      const std::vector<int>& a = op.args;
      painter.setPen(QPen(pen, 0));
      painter.setBrush(brush);
      if (op.op == "brush" && a.size() >= 1) {
        brush = ToQColor(a[0]);
      } else if (op.op == "pen" && a.size() >= 1) {
        pen = ToQColor(a[0]);
      } else if (op.op == "rectangle" && a.size() >= 4) {
        painter.drawRect(QRect(QPoint(a[0], a[1]), QPoint(a[2] - 1, a[3] - 1)));
      } else if (op.op == "ellipse" && a.size() >= 4) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(QPointF(a[0], a[1]), QPointF(a[2] - 1, a[3] - 1)));
      } else if (op.op == "pie" && a.size() >= 8) {
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF bounds(QPointF(a[0], a[1]), QPointF(a[2] - 1, a[3] - 1));
        int start = RayAngle(bounds.center(), a[4], a[5]);
        int end = RayAngle(bounds.center(), a[6], a[7]);
        int span = end - start;
        while (span <= 0) span += 360 * 16;
        painter.drawPie(bounds, start, span);
      } else if (op.op == "line" && a.size() >= 4) {
        painter.drawLine(a[0], a[1], a[2], a[3]);
      } else if (op.op == "text" && a.size() >= 2) {
        QString text = QString::fromStdString(op.text);
        QRect area(QPoint(a[0], a[1]), painter.fontMetrics().size(Qt::TextSingleLine, text));
        painter.fillRect(area, brush);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
      }
    }
  }

 private:
  const ui::PaintBox& box_;
};

class PaintBoxBinding : public Binding {
 public:
  PaintBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new PaintBoxWidget(host, static_cast<ui::PaintBox&>(control))) {
    auto& box = static_cast<ui::PaintBox&>(control);
    // A box the page never invalidated still paints once when shown, as the
    // toolkit paints a window when it appears.
    if (box.LastPaint().empty() && box.OnPaint) box.Invalidate();
    WatchClicks(Widget());
  }

 protected:
  void Update() override { Widget()->update(); }
};

// Draws a picture from the top left at its own size, as a picture control
// without stretching does.
class PictureWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetImage(QImage image) {
    image_ = std::move(image);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new PictureWidget(host)) {
    WatchClicks(Widget());
  }

 protected:
  void Update() override {
    const ui::Picture& picture = static_cast<const ui::Image&>(Control()).GetPicture();
    if (&picture == shown_ && picture.width == shownWidth_ && picture.height == shownHeight_ &&
        picture.rgb.data() == shownPixels_)
      return;
    shown_ = &picture;
    shownWidth_ = picture.width;
    shownHeight_ = picture.height;
    shownPixels_ = picture.rgb.data();
    static_cast<PictureWidget*>(Widget())->SetImage(ToQImage(picture));
  }

 private:
  const ui::Picture* shown_ = nullptr;
  int shownWidth_ = -1, shownHeight_ = -1;
  const std::uint8_t* shownPixels_ = nullptr;
};

class ImageBoxBinding : public Binding {
 public:
  ImageBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new PictureWidget(host)) {
    WatchClicks(Widget());
  }

 protected:
  void Update() override {
    const auto& box = static_cast<const ui::ImageBox&>(Control());
    const std::optional<ui::Picture> picture =
        box.List() ? box.List()->At(box.ImageIndex()) : std::nullopt;
    static_cast<PictureWidget*>(Widget())->SetImage(picture ? ToQImage(*picture) : QImage());
  }
};

}  // namespace

std::unique_ptr<Binding> MakePictureBinding(Renderer& renderer, ui::Control& control,
                                            QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::PaintBox:
      return std::make_unique<PaintBoxBinding>(renderer, control, host);
    case ui::Kind::Image:
      return std::make_unique<ImageBinding>(renderer, control, host);
    case ui::Kind::ImageBox:
      return std::make_unique<ImageBoxBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
