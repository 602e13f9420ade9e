#include "scenario/pages/map/ForceColourTable.h"

namespace scenwright {

s9::ui::Color ForceColour(int force) {
  for (const ForceColourEntry& entry : kForceColourTable)
    if (entry.force == force) return entry.colour;
  // A force without a colour of its own: f * 0x2201, read as a Windows
  // colour value (red in the low byte, blue in the high one).
  const std::uint32_t value = (static_cast<std::uint32_t>(force) * 0x2201u) & 0xFFFFFFu;
  const std::uint32_t red = value & 0xFF, green = (value >> 8) & 0xFF, blue = (value >> 16) & 0xFF;
  return (red << 16) | (green << 8) | blue;
}

}  // namespace scenwright
