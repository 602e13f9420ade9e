#include "gui/AppIcon.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace s9::gui {
namespace {

QIcon DrawLetterIcon(const QString& letter, QColor tile) {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tile);
    painter.setPen(tile.darker(150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    QFont font = painter.font();
    font.setPixelSize(size * 3 / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The icon is drawn when something first asks for its pixels, so a program
// start pays for the bold font and the three tiles only where the platform
// shows window icons (never under the offscreen platform).
class LetterIconEngine : public QIconEngine {
 public:
  LetterIconEngine(QString letter, QColor tile) : letter_(std::move(letter)), tile_(tile) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Drawn().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new LetterIconEngine(*this); }

 private:
  const QIcon& Drawn() {
    if (!drawn_) drawn_ = DrawLetterIcon(letter_, tile_);
    return *drawn_;
  }

  QString letter_;
  QColor tile_;
  std::optional<QIcon> drawn_;
};

}  // namespace

QIcon LetterIcon(const QString& letter, QColor tile) {
  return QIcon(new LetterIconEngine(letter, tile));
}

}  // namespace s9::gui
