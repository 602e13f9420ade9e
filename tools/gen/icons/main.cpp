// Renders the programs' letter tiles at the sizes desktops look for, into
// ROOT/packaging/icons/SIZExSIZE/NAME.png (make regen-icons). The PNG files
// are committed, so installing needs neither a display nor the CJK font.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "gui/AppIcon.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen ROOT\n");
    return 2;
  }
  const struct {
    const char* name;
    s9::gui::LetterTile tile;
  } programs[] = {{"scenwright", s9::gui::kScenwrightTile},
                  {"savewright", s9::gui::kSavewrightTile}};
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/packaging/icons/%2x%2").arg(argv[1]).arg(size);
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
      return 1;
    }
    for (const auto& program : programs) {
      const QString path = folder + "/" + program.name + ".png";
      const QPixmap tile = s9::gui::DrawLetterTile(QString::fromUtf8(program.tile.letter),
                                                   QColor::fromRgba(program.tile.colour), size);
      if (!tile.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
