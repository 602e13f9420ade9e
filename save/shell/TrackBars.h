#pragma once
// The three sliders the pages create at run time: a horizontal track bar,
// visible, at a position and size in pixels inside the page.
#include <memory>
#include <string>

#include "common/ui/TrackBar.h"

namespace savewright {

// 0-100, page step 10, ticks at 19, 39, 59 and 79 (where the attitude words change).
std::unique_ptr<s9::ui::TrackBar> CreatePercentTrackBar(s9::ui::Control& page, std::string name,
                                                        int x, int y, int width, int height);
// 0-15, page step 1, a tick at 4.
std::unique_ptr<s9::ui::TrackBar> CreateNibbleTrackBar(s9::ui::Control& page, std::string name,
                                                       int x, int y, int width, int height);
// 0-255, page step 10, a tick at 100.
std::unique_ptr<s9::ui::TrackBar> CreateByteTrackBar(s9::ui::Control& page, std::string name, int x,
                                                     int y, int width, int height);

}  // namespace savewright
