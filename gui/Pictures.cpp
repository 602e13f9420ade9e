/*
 * Wraps packed RGB bytes in a temporary image and returns a copy that owns its pixels.
 */
#include "gui/Pictures.h"

namespace s9::gui {

QImage ToQImage(const ui::Picture& picture) {
  if (picture.Empty()) return QImage();
  auto bytes = static_cast<std::size_t>(picture.width) * picture.height * 3;
  if (picture.rgb.size() < bytes) return QImage();
  // The stride is passed because QImage otherwise expects rows aligned to four bytes: at width 5 a
  // row here is 15 bytes, not 16.
  QImage view(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
              QImage::Format_RGB888);
  // The view only borrows picture.rgb, so returning it uncopied would tie the image to the
  // picture's lifetime.
  return view.copy();
}

}  // namespace s9::gui
