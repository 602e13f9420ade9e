#pragma once
// The cities page's layout, kept apart from its handlers like a form file.
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> CitiesControls();
std::span<const SpinEntry> CitiesSpins();
// The field-name columns LabelCS1 and LabelCS2 use a type whose line step
// is the 20-pixel pitch of the editor rows beside them.
inline constexpr int kFieldColumnFontPixels = 18;

}  // namespace scenwright::layout
