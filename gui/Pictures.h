#pragma once
// A decoded headless picture as a Qt image.
#include <QImage>

#include "common/ui/Picture.h"

namespace s9::gui {

// A deep copy; a null image for an empty or malformed picture.
QImage ToQImage(const ui::Picture& picture);

}  // namespace s9::gui
