#pragma once
// The two pictures stored with the about box, decoded from their JPEG data.
#include "common/ui/Picture.h"

namespace scenwright {

s9::ui::Picture AboutTitlePicture();  // ImgT
s9::ui::Picture AboutMePicture();     // ImgMe

}  // namespace scenwright
