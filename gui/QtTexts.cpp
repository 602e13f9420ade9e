/*
 * Loads the Simplified Chinese qtbase catalogue from Qt's translations folder and installs it for
 * the whole application.
 */
#include "gui/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace s9::gui {

QTranslator* UseChineseQtTexts(QObject* owner) {
  auto* translator = new QTranslator(owner);
  const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
  if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // The owner would delete a failed translator only at its own end, so it is removed at once.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace s9::gui
