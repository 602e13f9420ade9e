#include "common/ui/Image.h"

namespace s9::ui {

void Image::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Changed();
}

void ImageBox::SetList(const ImageList* list) {
  list_ = list;
  Changed();
}

void ImageBox::SetImageIndex(int index) {
  if (index == index_) return;
  index_ = index;
  Changed();
}

}  // namespace s9::ui
