#pragma once
// The programs' window icons, drawn rather than stored: a letter on a tile.
// The icons the desktop shows for the installed programs and their files are
// the same tiles, rendered at the usual sizes by tools/gen/icons.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace s9::gui {

struct LetterTile {
  const char* letter;  // UTF-8
  QRgb colour;
};

inline constexpr LetterTile kScenwrightTile{"剧", 0xff2a6ab0};
inline constexpr LetterTile kSavewrightTile{"存", 0xff2e8b57};

QIcon LetterIcon(const QString& letter, QColor tile);
QIcon LetterIcon(const LetterTile& tile);

// One tile of `size` × `size` pixels.
QPixmap DrawLetterTile(const QString& letter, QColor tile, int size);

}  // namespace s9::gui
