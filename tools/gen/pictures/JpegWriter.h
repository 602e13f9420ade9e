#pragma once
// Encodes a picture as a baseline JPEG with libjpeg.
#include <string>

#include "common/Bytes.h"
#include "common/ui/Picture.h"

namespace picgen {

s9::Bytes EncodeJpeg(const s9::ui::Picture& picture, int quality);

}  // namespace picgen
