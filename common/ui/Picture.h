#pragma once
// A decoded picture: 8-bit RGB pixels, rows top to bottom.
#include <cstdint>
#include <vector>

namespace s9::ui {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
  bool Empty() const { return width == 0 || height == 0; }
};

}  // namespace s9::ui
