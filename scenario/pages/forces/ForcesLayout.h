#pragma once
// The forces page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> ForcesControls();
std::span<const SpinEntry> ForcesSpins();

}  // namespace scenwright::layout
