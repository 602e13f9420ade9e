#pragma once
// Dialog templates measure in dialog units: a quarter of the dialog font's
// average character width across, an eighth of its height down. The pages use
// the 9-point system font of a Simplified Chinese desktop, 6 x 12 pixels.
#include "common/ui/Control.h"

namespace savewright {

inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 12;

constexpr int DialogUnitsToPixelsX(int units) {
  return units * kDialogBaseUnitX / 4;
}
constexpr int DialogUnitsToPixelsY(int units) {
  return units * kDialogBaseUnitY / 8;
}

// A list box with tab stops and none set stops every 32 dialog units.
inline constexpr int kListTabStopUnits = 32;

// A rectangle given in dialog units, in pixels.
constexpr s9::ui::Rect DialogRect(int x, int y, int width, int height) {
  return {DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(width),
          DialogUnitsToPixelsY(height)};
}

}  // namespace savewright
