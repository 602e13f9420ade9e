#pragma once
// The buildings page's layout and fixed items, kept apart from its handlers.
#include <array>
#include <span>

#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> BuildingsControls();
std::span<const SpinEntry> BuildingsSpins();

// ListBoxJZ's lines: an empty line, then building kind k on line k + 1.
inline constexpr int kBuildingLineCount = 18;
extern const std::array<const char*, kBuildingLineCount> kBuildingLines;

}  // namespace scenwright::layout
