#pragma once
// Every picture the generator writes: one drawing function each, and the
// file it goes to, relative to the source tree.
#include <vector>

#include "common/ui/Picture.h"

namespace picgen {

struct PictureJob {
  const char* file;
  s9::ui::Picture (*draw)();
  int quality;
};

const std::vector<PictureJob>& AllPictures();

// The about box: its title picture and the second one its click counter shows.
s9::ui::Picture DrawAboutTitle();
s9::ui::Picture DrawAboutMe();
// The map page's picture of the land, 354 x 300.
s9::ui::Picture DrawMapPicture();

}  // namespace picgen
