#include "gui/FileFilter.h"

namespace s9::gui {

QStringList QtNameFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    QString joined = patterns.join(' ');
    if (joined.isEmpty()) continue;
    // Qt takes the patterns from the label's last parentheses, so a label
    // that shows other patterns than it filters gets the real ones appended.
    QString shown = label;
    if (!label.endsWith(QStringLiteral("(") + joined + QStringLiteral(")")))
      shown =
          label.isEmpty() ? joined : label + QStringLiteral(" (") + joined + QStringLiteral(")");
    result << shown;
  }
  return result;
}

}  // namespace s9::gui
