#pragma once
// The treasures page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> TreasuresControls();
std::span<const SpinEntry> TreasuresSpins();

}  // namespace scenwright::layout
