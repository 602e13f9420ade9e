#include "gui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <algorithm>

namespace s9::gui {
namespace {

constexpr int kDefaultPixels = 12;

bool Installed(const QString& family) {
  static const QStringList families = QFontDatabase::families();
  return families.contains(family, Qt::CaseInsensitive);
}

// The installed family for a requested name: 宋体 under either of its names,
// any other installed family as asked, else the fixed-width CJK stand-in.
QString ResolveFamily(const QString& requested) {
  static QHash<QString, QString> cache;
  if (auto it = cache.find(requested); it != cache.end()) return *it;
  QString family;
  const QStringList simSun = {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                              QStringLiteral("NSimSun")};
  if (requested.isEmpty() || simSun.contains(requested, Qt::CaseInsensitive)) {
    for (const QString& name : simSun)
      if (Installed(name)) family = name;
  } else if (Installed(requested)) {
    family = requested;
  }
  if (family.isEmpty()) family = FixedCjkFamily();
  cache.insert(requested, family);
  return family;
}

}  // namespace

QString FixedCjkFamily() {
  static const QString family = [] {
    for (const char* name :
         {"Noto Sans Mono CJK SC", "Noto Sans Mono CJK TC", "WenQuanYi Zen Hei Mono"})
      if (Installed(QString::fromUtf8(name))) return QString::fromUtf8(name);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return family;
}

int LineStep(const QFont& font) {
  QFontMetrics metrics(font);
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
  return std::min(metrics.lineSpacing(), pixels + 2);
}

int LineBaseline(const QFont& font) {
  QFontMetrics metrics(font);
  if (metrics.lineSpacing() <= LineStep(font)) return metrics.ascent();
  // One pixel above the tallest Chinese glyph.
  return 1 - metrics.tightBoundingRect(QString::fromUtf8("国")).top();
}

bool CjkIsTwoCells(const QFont& font) {
  QFontMetrics metrics(font);
  int ascii = metrics.horizontalAdvance(QLatin1Char('a'));
  return ascii > 0 && metrics.horizontalAdvance(QString::fromUtf8("中")) == 2 * ascii &&
         metrics.horizontalAdvance(QString::fromUtf8("中a中")) == 5 * ascii;
}

QFont UiFont(const ui::Font& font, const ui::Font& fallback) {
  QString requested = QString::fromStdString(font.name.empty() ? fallback.name : font.name);
  int pixels =
      font.pixels > 0 ? font.pixels : (fallback.pixels > 0 ? fallback.pixels : kDefaultPixels);
  // Every control of a page asks for one of a few fonts, and the two-cell
  // measurement shapes text, so each answer is kept.
  static QHash<QString, QFont> made;
  const QString key = requested + QLatin1Char('|') + QString::number(pixels) +
                      (font.bold ? QStringLiteral("|b") : QString());
  if (auto it = made.constFind(key); it != made.constEnd()) return *it;
  QFont result(ResolveFamily(requested));
  result.setBold(font.bold);
  result.setStyleHint(QFont::TypeWriter);
  // The nearest size, trying below before above, at which the two-cell rule
  // holds; as asked when none near does.
  result.setPixelSize(pixels);
  for (int delta : {0, -1, 1, -2, 2}) {
    if (pixels + delta < 6) continue;
    QFont sized = result;
    sized.setPixelSize(pixels + delta);
    if (CjkIsTwoCells(sized)) {
      result = sized;
      break;
    }
  }
  made.insert(key, result);
  return result;
}

}  // namespace s9::gui
