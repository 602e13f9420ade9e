#pragma once
// The 50 force colours of the game, by the colour number a force record
// stores (its `colour` field), as 0xRRGGBB.
#include <array>

#include "common/ui/Control.h"

namespace savewright {

inline constexpr int kSaveColourCount = 50;

const std::array<s9::ui::Color, kSaveColourCount>& SaveColourTable();

}  // namespace savewright
