/*
 * Builds the pages' sliders through one helper, and the three public functions differ only in
 * maximum, page step and ticks.
 */
#include "save/shell/TrackBars.h"

#include <initializer_list>

namespace savewright {
namespace {

// The bar gets the page as its parent, yet the caller receives ownership and decides how long it
// lives. The range starts at 0 and is set before the ticks, which all lie inside it.
std::unique_ptr<s9::ui::TrackBar> MakeTrackBar(s9::ui::Control& page, std::string name, int x,
                                               int y, int width, int height, int maximum,
                                               int pageStep, std::initializer_list<int> tics) {
  auto bar = std::make_unique<s9::ui::TrackBar>(&page, std::move(name));
  bar->SetBounds({x, y, width, height});
  bar->SetRange(0, maximum);
  bar->SetPageSize(pageStep);
  for (int tic : tics) bar->AddTic(tic);
  bar->SetVisible(true);
  return bar;
}

}  // namespace

std::unique_ptr<s9::ui::TrackBar> CreatePercentTrackBar(s9::ui::Control& page, std::string name,
                                                        int x, int y, int width, int height) {
  // Ticks 20 apart split the range into five bands.
  return MakeTrackBar(page, std::move(name), x, y, width, height, 100, 10, {19, 39, 59, 79});
}

std::unique_ptr<s9::ui::TrackBar> CreateNibbleTrackBar(s9::ui::Control& page, std::string name,
                                                       int x, int y, int width, int height) {
  return MakeTrackBar(page, std::move(name), x, y, width, height, 15, 1, {4});
}

std::unique_ptr<s9::ui::TrackBar> CreateByteTrackBar(s9::ui::Control& page, std::string name, int x,
                                                     int y, int width, int height) {
  // From 0, 25 page steps reach 250, so the maximum of 255 is not a whole number of steps away.
  return MakeTrackBar(page, std::move(name), x, y, width, height, 255, 10, {100});
}

}  // namespace savewright
