// A picture given as a source is made once, when it is first read, and a
// picture set afterwards replaces it.
#include <gtest/gtest.h>

#include "common/ui/Form.h"
#include "common/ui/Image.h"

namespace s9::ui {
namespace {

TEST(ImagePictureSource, IsMadeOnceWhenFirstReadAndGivesWayToASetPicture) {
  Form form{"Form1", Toolkit::Vcl};
  Image image{&form, "Image1"};
  int changes = 0, made = 0;
  image.AddObserver([&](Control&) { ++changes; });
  image.SetPictureSource([&] {
    ++made;
    return Picture{2, 1, {1, 2, 3, 4, 5, 6}};
  });
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(image.GetPicture().width, 2);
  EXPECT_EQ(image.GetPicture().rgb[5], 6);
  EXPECT_EQ(made, 1);

  image.SetPictureSource([&] {
    ++made;
    return Picture{3, 1, std::vector<std::uint8_t>(9, 7)};
  });
  image.SetPicture(Picture{1, 1, {9, 9, 9}});
  EXPECT_EQ(image.GetPicture().width, 1);
  EXPECT_EQ(made, 1);  // the replaced source is never run
}

}  // namespace
}  // namespace s9::ui
