#pragma once
// The text colour of a map button, by the owner force of its city.
#include <array>
#include <cstdint>

#include "common/ui/Control.h"

namespace scenwright {

struct ForceColourEntry {
  int force;
  s9::ui::Color colour;  // 0xRRGGBB
};

// The forces with a colour of their own; 255 (no owner) is white.
extern const std::array<ForceColourEntry, 41> kForceColourTable;

// The colour for any owner value 0..255: the table's, or for a force it
// lacks the one derived from the force number.
s9::ui::Color ForceColour(int force);

}  // namespace scenwright
