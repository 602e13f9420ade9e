#include "gui/AppIcon.h"

#include <QFont>
#include <QPainter>

#include "gui/LazyIcon.h"

namespace s9::gui {

QPixmap DrawLetterTile(const QString& letter, QColor tile, int size) {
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
  return pixmap;
}

// Drawn on first use, so a start pays for the bold font and the three tiles
// only where the platform shows window icons (never under offscreen).
QIcon LetterIcon(const QString& letter, QColor tile) {
  return LazyIcon([letter, tile] {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(DrawLetterTile(letter, tile, size));
    return icon;
  });
}

QIcon LetterIcon(const LetterTile& tile) {
  return LetterIcon(QString::fromUtf8(tile.letter), QColor::fromRgba(tile.colour));
}

}  // namespace s9::gui
