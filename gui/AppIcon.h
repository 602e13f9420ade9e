#pragma once
// The programs' window icons, drawn rather than stored: a letter on a tile.
#include <QColor>
#include <QIcon>
#include <QString>

namespace s9::gui {

QIcon LetterIcon(const QString& letter, QColor tile);

}  // namespace s9::gui
