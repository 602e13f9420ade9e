#pragma once
// An icon whose pixels are made when something first asks for them, so a
// window that never shows it (a menu bar's overflow button, a window icon
// under a platform without one) costs nothing at start.
#include <QIcon>
#include <functional>

namespace s9::gui {

QIcon LazyIcon(std::function<QIcon()> make);

}  // namespace s9::gui
