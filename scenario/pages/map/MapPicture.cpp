/*
 * Decodes the embedded JPEG anew on each call and falls back to a default-constructed picture if
 * decoding fails.
 */
#include "scenario/pages/map/MapPicture.h"

#include <cstddef>

#include "common/Jpeg.h"

extern const unsigned char kMapJpg[];
extern const std::size_t kMapJpgSize;

namespace scenwright {

s9::ui::Picture MapPicture() {
  return s9::DecodeJpeg(s9::ConstByteSpan(kMapJpg, kMapJpgSize)).value_or(s9::ui::Picture{});
}

}  // namespace scenwright
