// The about box's art: a dusk landscape with a war banner, and a small
// helmeted figure for the hidden second picture.
#include <algorithm>
#include <cmath>

#include "tools/gen/pictures/Canvas.h"
#include "tools/gen/pictures/Pictures.h"

namespace picgen {
namespace {

constexpr int kSize = 96;

// A ridge line across the picture, filled below with `colour`.
void Ridge(Canvas& c, double base, double amplitude, double phase, Rgb colour) {
  for (int x = 0; x < c.Width(); ++x) {
    double top = base - amplitude * (0.6 * std::sin(x * 0.07 + phase) +
                                     0.4 * std::sin(x * 0.19 + phase * 2.3));
    for (int y = 0; y < c.Height(); ++y) c.Blend(x, y, colour, std::clamp(y + 0.5 - top, 0.0, 1.0));
  }
}

}  // namespace

s9::ui::Picture DrawAboutTitle() {
  Canvas c(kSize, kSize, {0, 0, 0});
  c.VerticalGradient({38, 42, 92}, {236, 150, 84});
  c.FillCircle(66, 30, 14, {252, 232, 178});
  c.FillCircle(66, 30, 19, {252, 232, 178});  // halo, softened by the next pass
  c.FillCircle(66, 30, 14, {255, 246, 214});
  Ridge(c, 62, 8, 0.4, {96, 70, 92});
  Ridge(c, 72, 6, 2.1, {62, 44, 66});
  Ridge(c, 84, 4, 4.0, {30, 22, 34});
  // The banner: a pole and a red flag with a gold border, waving.
  c.Line(24, 26, 24, 88, 2, {40, 28, 20});
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 26; ++x) {
      double wave = 2.0 * std::sin(x * 0.3);
      int px = 25 + x, py = static_cast<int>(28 + y + wave);
      bool border = y < 2 || y > 19 || x > 23;
      c.Plot(px, py, border ? Rgb{226, 184, 64} : Rgb{178, 30, 36});
    }
  // A gold ring on the flag stands for the seal of the scenario.
  c.Ring(38, 39, 5, 2, {240, 204, 90});
  return c.Picture();
}

s9::ui::Picture DrawAboutMe() {
  Canvas c(kSize, kSize, {0, 0, 0});
  c.VerticalGradient({214, 228, 240}, {150, 184, 214});
  // Shoulders and armour.
  c.FillEllipse(48, 98, 36, 26, {70, 84, 120});
  c.Line(22, 84, 74, 84, 3, {200, 170, 80});
  // Face.
  c.FillCircle(48, 54, 20, {246, 214, 180});
  // Helmet with a plume.
  c.FillEllipse(48, 40, 23, 14, {120, 60, 40});
  c.FillRect(25, 40, 47, 5, {120, 60, 40});
  c.Line(48, 26, 56, 8, 4, {196, 32, 40});
  c.FillCircle(57, 8, 4, {196, 32, 40});
  // Eyes, brows and a grin.
  c.FillCircle(41, 55, 2.4, {30, 24, 24});
  c.FillCircle(55, 55, 2.4, {30, 24, 24});
  c.Line(37, 49, 44, 50, 1.6, {60, 40, 30});
  c.Line(52, 50, 59, 49, 1.6, {60, 40, 30});
  for (int i = 0; i <= 12; ++i) {
    double a = 3.14159 * (0.15 + 0.7 * i / 12.0);
    c.FillCircle(48 + 7 * std::cos(a), 61 + 4 * std::sin(a), 0.9, {150, 60, 60});
  }
  // Cheeks.
  c.FillCircle(36, 62, 3, {244, 170, 160});
  c.FillCircle(60, 62, 3, {244, 170, 160});
  return c.Picture();
}

}  // namespace picgen
