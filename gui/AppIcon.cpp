#include "gui/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace s9::gui {

QIcon LetterIcon(const QString& letter, QColor tile) {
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

}  // namespace s9::gui
