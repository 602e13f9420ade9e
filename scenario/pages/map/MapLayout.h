#pragma once
// The map page's layout, kept apart from its handlers like a form file:
// the picture, the figures grid under it and where each city's button sits.
#include <array>

#include "common/ui/Control.h"
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> MapControls();

struct MapPoint {
  int x, y;
};
// City c's button position on the map picture (its top-left corner).
extern const std::array<MapPoint, 50> kCityButtonPositions;
// The picture's top-left corner on the page; button positions count from it.
inline constexpr MapPoint kMapOrigin{13, 13};
inline constexpr int kCityButtonSize = 16;
inline constexpr int kCityButtonFontPixels = 12;

inline constexpr int kMapGridColumns = 7;
extern const std::array<int, kMapGridColumns> kMapGridColumnWidths;

}  // namespace scenwright::layout
