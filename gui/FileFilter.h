#pragma once
// File dialog filters as the described programs give them ("Label|pattern|"
// pairs, patterns joined by ';') in Qt's form ("Label (p1 p2)").
#include <QStringList>
#include <string>

namespace s9::gui {

QStringList QtNameFilters(const std::string& filter);

}  // namespace s9::gui
