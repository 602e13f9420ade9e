#pragma once
// The cities page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/officers/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> CitiesControls();
std::span<const SpinEntry> CitiesSpins();

}  // namespace scenwright::layout
