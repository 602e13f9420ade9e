#pragma once
// The scenario settings page's layout, kept apart from its handlers.
#include <span>

#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> SettingsControls();
std::span<const SpinEntry> SettingsSpins();

}  // namespace scenwright::layout
