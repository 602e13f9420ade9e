#pragma once
// The districts page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> DistrictsControls();
std::span<const SpinEntry> DistrictsSpins();

}  // namespace scenwright::layout
