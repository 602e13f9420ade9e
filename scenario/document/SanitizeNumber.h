#pragma once
// The numeric-entry rule of the free-text number fields: anything but plain
// decimal digits reads as "0", and numbers above 60000 as "60000".
#include <string>
#include <string_view>

namespace scenwright {

std::string SanitizeNumber(std::string_view text);

}  // namespace scenwright
