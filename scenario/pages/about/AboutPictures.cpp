/*
 * Turns the two embedded JPEG images into pictures for the about box, decoding anew on each call.
 */
#include "scenario/pages/about/AboutPictures.h"

#include <cstddef>

#include "common/Jpeg.h"

extern const unsigned char kAboutImgTJpg[];
extern const std::size_t kAboutImgTJpgSize;
extern const unsigned char kAboutImgMeJpg[];
extern const std::size_t kAboutImgMeJpgSize;

namespace scenwright {
namespace {

// Data that cannot be decoded gives an empty picture instead of an error, so the about box needs
// no failure path.
s9::ui::Picture Decode(const unsigned char* data, std::size_t size) {
  return s9::DecodeJpeg(s9::ConstByteSpan(data, size)).value_or(s9::ui::Picture{});
}

}  // namespace

s9::ui::Picture AboutTitlePicture() {
  return Decode(kAboutImgTJpg, kAboutImgTJpgSize);
}
s9::ui::Picture AboutMePicture() {
  return Decode(kAboutImgMeJpg, kAboutImgMeJpgSize);
}

}  // namespace scenwright
