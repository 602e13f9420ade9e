#pragma once
// The map picture stored with the page, decoded from its JPEG data.
#include "common/ui/Picture.h"

namespace scenwright {

s9::ui::Picture MapPicture();  // JpgImage2, 354 x 300

}  // namespace scenwright
