#pragma once
// Qt's own texts (file dialogs, standard buttons, the overwrite question) in
// the programs' language, Simplified Chinese, from Qt's shipped translations.
class QObject;
class QTranslator;

namespace s9::gui {

// Installs Qt's zh_CN translations into the application; returns the
// installed translator (owned by `owner`), or null when none could be read.
QTranslator* UseChineseQtTexts(QObject* owner);

}  // namespace s9::gui
