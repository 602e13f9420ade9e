#pragma once
// JPEG pictures stored with the programs, decoded with libjpeg.
#include <optional>

#include "common/Bytes.h"
#include "common/ui/Picture.h"

namespace s9 {

// Decodes a baseline or progressive JPEG to RGB; nullopt when it is not one.
std::optional<ui::Picture> DecodeJpeg(ConstByteSpan jpeg);

}  // namespace s9
