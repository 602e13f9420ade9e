#pragma once
// A small RGB drawing surface for the picture generator: fills, lines,
// circles and gradients are enough for the programs' own art.
#include <cstdint>

#include "common/ui/Picture.h"

namespace picgen {

struct Rgb {
  std::uint8_t r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);
  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }
  void Plot(int x, int y, Rgb colour);
  // Blends `colour` over the pixel with weight `alpha` (0..1).
  void Blend(int x, int y, Rgb colour, double alpha);
  void FillRect(int x, int y, int w, int h, Rgb colour);
  void VerticalGradient(Rgb top, Rgb bottom);
  void FillCircle(double cx, double cy, double radius, Rgb colour);
  void Ring(double cx, double cy, double radius, double thickness, Rgb colour);
  void Line(double x0, double y0, double x1, double y1, double thickness, Rgb colour);
  void FillEllipse(double cx, double cy, double rx, double ry, Rgb colour);
  const s9::ui::Picture& Picture() const { return picture_; }

 private:
  s9::ui::Picture picture_;
};

}  // namespace picgen
