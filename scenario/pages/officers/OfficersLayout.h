#pragma once
// The officers page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> OfficersControls();
std::span<const SpinEntry> OfficersSpins();
// The officer list's font: fixed-width, so the columns line up.
inline constexpr const char* kOfficerListFont = "宋体";
inline constexpr int kOfficerListFontPixels = 12;

}  // namespace scenwright::layout
