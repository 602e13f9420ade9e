// The map page's picture: the land of the three kingdoms on old paper,
// with its seas, its great rivers and its mountains. The city buttons are
// laid over it at fixed points, so the coasts keep every city on land.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/gen/pictures/Canvas.h"
#include "tools/gen/pictures/Pictures.h"

namespace picgen {
namespace {

constexpr int kWidth = 354;
constexpr int kHeight = 300;

struct Point {
  double x, y;
};
using Path = std::vector<Point>;

// The mainland with the peninsula of Liaodong in the north-east.
const Path kLand = {{0, 0},     {354, 0},   {354, 18},  {334, 28},  {318, 42},  {300, 38},
                    {288, 35},  {275, 30},  {258, 34},  {245, 40},  {238, 52},  {241, 60},
                    {255, 58},  {270, 53},  {295, 55},  {308, 62},  {298, 74},  {284, 82},
                    {279, 93},  {273, 104}, {276, 126}, {290, 140}, {304, 150}, {312, 168},
                    {322, 186}, {316, 202}, {302, 222}, {288, 244}, {272, 266}, {252, 282},
                    {222, 290}, {190, 293}, {160, 296}, {140, 300}, {0, 300}};
// The isles of 倭 in the south-eastern sea.
const Path kIsle = {{338, 238}, {348, 244}, {352, 258}, {346, 276},
                    {336, 280}, {332, 266}, {334, 250}};
const Path* const kShores[] = {&kLand, &kIsle};

const Path kYellowRiver = {{14, 122}, {30, 102}, {58, 84},  {80, 62},   {106, 42},
                           {128, 44}, {136, 70}, {140, 98}, {164, 102}, {190, 96},
                           {214, 82}, {232, 66}, {241, 58}};
const Path kYangtze = {{4, 192},   {30, 206},  {60, 214},  {90, 202},  {120, 192}, {150, 197},
                       {176, 187}, {202, 192}, {226, 202}, {250, 182}, {276, 166}, {306, 151}};
const Path kHanRiver = {{84, 146}, {118, 152}, {152, 170}, {186, 182}};
const Path kHuaiRiver = {{176, 134}, {208, 150}, {246, 142}, {278, 128}};

double Hash(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Smooth value noise in 0..1 with features about `scale` pixels wide.
double Noise(double x, double y, double scale) {
  const double fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
  const double bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}

bool Inside(const Path& polygon, double x, double y) {
  if (polygon.empty()) return false;
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double DistanceToOutline(const Path& polygon, double x, double y) {
  double best = 1e9;
  if (polygon.size() < 2) return best;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[j], b = polygon[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double s = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(x - (a.x + s * dx), y - (a.y + s * dy)));
  }
  return best;
}

// How mountainous a point is: the western highlands, the Qinling range
// between the two rivers and the Taihang ridge in the north.
double Highland(double x, double y) {
  const double west = std::clamp((110 - x) / 110, 0.0, 1.0) * std::clamp((y - 20) / 60, 0.0, 1.0);
  const double qinling = std::exp(-std::pow((y - 134 + 0.1 * (x - 100)) / 9, 2)) *
                         std::clamp((170 - x) / 60, 0.0, 1.0) * std::clamp((x - 40) / 30, 0.0, 1.0);
  const double taihang = std::exp(-std::pow((x - 166 + 0.2 * (y - 60)) / 7, 2)) *
                         std::clamp((y - 20) / 20, 0.0, 1.0) * std::clamp((100 - y) / 20, 0.0, 1.0);
  return std::clamp(std::max({west * 0.8, qinling, taihang}), 0.0, 1.0);
}

bool OnLand(double x, double y) {
  for (const Path* shore : kShores)
    if (Inside(*shore, x, y)) return true;
  return false;
}

double DistanceToShore(double x, double y) {
  double best = 1e9;
  for (const Path* shore : kShores) best = std::min(best, DistanceToOutline(*shore, x, y));
  return best;
}

void River(Canvas& c, const Path& path, double width, Rgb colour) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Wider towards the sea.
    const double w = width * (0.6 + 0.6 * i / path.size());
    c.Line(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, w, colour);
  }
}

void Mountain(Canvas& c, double x, double y, double size, Rgb colour) {
  c.Line(x - size, y + size * 0.6, x, y - size * 0.6, 1.1, colour);
  c.Line(x, y - size * 0.6, x + size, y + size * 0.6, 1.1, colour);
}

}  // namespace

s9::ui::Picture DrawMapPicture() {
  const Rgb sea{104, 150, 186}, deepSea{70, 112, 158};
  const Rgb plain{214, 202, 156}, green{176, 186, 124}, highland{160, 128, 92};
  const Rgb coast{92, 76, 56};
  Canvas c(kWidth, kHeight, sea);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (!OnLand(px, py)) {
        // The sea darkens away from the shore.
        c.Plot(x, y, Mix(sea, deepSea, std::clamp(DistanceToShore(px, py) / 40, 0.0, 1.0)));
        continue;
      }
      Rgb ground =
          Mix(plain, green, Noise(px, py, 18) * 0.7 + 0.15 * std::clamp(py / 300, 0.0, 1.0));
      ground = Mix(ground, highland, Highland(px, py) * (0.55 + 0.45 * Noise(px, py, 7)));
      // Paper grain.
      ground = Mix(ground, {240, 230, 200}, 0.12 * Noise(px, py, 2.5));
      c.Plot(x, y, ground);
    }
  // A dark line along every shore.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double d = DistanceToShore(x + 0.5, y + 0.5);
      if (d < 1.2 && x > 0 && y > 0 && x < kWidth - 1 && y < kHeight - 1)
        c.Blend(x, y, coast, 0.7 * (1.2 - d));
    }

  const Rgb water{72, 116, 168};
  River(c, kYellowRiver, 2.0, {150, 132, 84});
  River(c, kYangtze, 2.4, water);
  River(c, kHanRiver, 1.4, water);
  River(c, kHuaiRiver, 1.4, water);

  // Mountain marks where the highlands rise.
  for (int y = 10; y < kHeight - 10; y += 13)
    for (int x = 8; x < kWidth - 8; x += 15) {
      const double jx = x + 5 * Hash(x, y), jy = y + 5 * Hash(y, x);
      if (Highland(jx, jy) > 0.55 && OnLand(jx, jy))
        Mountain(c, jx, jy, 3.5 + 1.5 * Hash(x + 7, y), {108, 80, 56});
    }

  // A thin frame, as on a drawn map.
  for (int x = 0; x < kWidth; ++x) {
    c.Plot(x, 0, coast);
    c.Plot(x, kHeight - 1, coast);
  }
  for (int y = 0; y < kHeight; ++y) {
    c.Plot(0, y, coast);
    c.Plot(kWidth - 1, y, coast);
  }
  return c.Picture();
}

}  // namespace picgen
