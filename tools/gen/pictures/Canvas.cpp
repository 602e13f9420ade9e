/*
 * Draws anti-aliased shapes into an RGB picture held as rows of three-byte pixels. The round
 * shapes and lines scan a box slightly larger than themselves, turn each pixel centre's signed
 * distance from the outline into coverage, and blend the colour by it. Every drawing call ends in
 * Blend, which clips, so shapes may hang over the edges. No layers are kept: later calls paint
 * over earlier ones.
 */
#include "tools/gen/pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace picgen {

// Expects t in 0 to 1, as a channel outside 0 to 255 would not survive the cast. Channels 0 and
// 255 at 0.5 give 128.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb background) {
  picture_.width = width;
  picture_.height = height;
  picture_.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  FillRect(0, 0, width, height, background);
}

void Canvas::Plot(int x, int y, Rgb c) {
  Blend(x, y, c, 1.0);
}

void Canvas::Blend(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height() || alpha <= 0) return;
  // In a picture 96 wide, pixel (2, 1) starts at byte (96 + 2) * 3 = 294.
  std::uint8_t* p = &picture_.rgb[(static_cast<std::size_t>(y) * Width() + x) * 3];
  Rgb mixed = Mix({p[0], p[1], p[2]}, c, std::min(alpha, 1.0));
  p[0] = mixed.r;
  p[1] = mixed.g;
  p[2] = mixed.b;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Plot(i, j, c);
}

void Canvas::VerticalGradient(Rgb top, Rgb bottom) {
  for (int y = 0; y < Height(); ++y) {
    // Dividing by Height() - 1 makes the last row exactly `bottom`; a single row takes `top`
    // instead of dividing by zero.
    Rgb c = Mix(top, bottom, Height() > 1 ? static_cast<double>(y) / (Height() - 1) : 0);
    for (int x = 0; x < Width(); ++x) Plot(x, y, c);
  }
}

// Coverage of a pixel by a shape whose signed distance is d (negative inside):
// one pixel of soft edge keeps the outlines smooth after JPEG coding.
static double Coverage(double d) {
  return std::clamp(0.5 - d, 0.0, 1.0);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb c) {
  for (int y = static_cast<int>(cy - ry - 2); y <= cy + ry + 2; ++y)
    for (int x = static_cast<int>(cx - rx - 2); x <= cx + rx + 2; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // Exact for circles, approximate otherwise: scaling by the smaller radius softens the ends
      // of the long axis. Both radii must be nonzero.
      double d = (std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(rx, ry);
      Blend(x, y, c, Coverage(d));
    }
}

void Canvas::FillCircle(double cx, double cy, double r, Rgb c) {
  FillEllipse(cx, cy, r, r, c);
}

void Canvas::Ring(double cx, double cy, double r, double t, Rgb c) {
  for (int y = static_cast<int>(cy - r - t - 2); y <= cy + r + t + 2; ++y)
    for (int x = static_cast<int>(cx - r - t - 2); x <= cx + r + t + 2; ++x) {
      double dist = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The band straddles r: r = 5 and t = 2 cover distances 4 to 6.
      Blend(x, y, c, Coverage(std::abs(dist - r) - t / 2));
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double t, Rgb c) {
  double len2 = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
  int minX = static_cast<int>(std::min(x0, x1) - t - 2),
      maxX = static_cast<int>(std::max(x0, x1) + t + 2);
  int minY = static_cast<int>(std::min(y0, y1) - t - 2),
      maxY = static_cast<int>(std::max(y0, y1) + t + 2);
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      double px = x + 0.5, py = y + 0.5;
      // Clamping to the segment rounds the line's ends; a zero-length line becomes a dot.
      double s = len2 > 0
                     ? std::clamp(((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / len2, 0.0, 1.0)
                     : 0;
      double d = std::hypot(px - (x0 + s * (x1 - x0)), py - (y0 + s * (y1 - y0)));
      Blend(x, y, c, Coverage(d - t / 2));
    }
}

}  // namespace picgen
