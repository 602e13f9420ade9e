/*
 * Holds the fixed table of picture jobs, built on the first call and handed out by reference after
 * that.
 */
#include "tools/gen/pictures/Pictures.h"

namespace picgen {

const std::vector<PictureJob>& AllPictures() {
  static const std::vector<PictureJob> jobs = {
      {"scenario/pages/about/data/ImgT.jpg", DrawAboutTitle, 90},
      {"scenario/pages/about/data/ImgMe.jpg", DrawAboutMe, 90},
      {"scenario/pages/map/data/JpgImage2.jpg", DrawMapPicture, 90},
  };
  return jobs;
}

}  // namespace picgen
