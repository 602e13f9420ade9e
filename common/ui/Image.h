#pragma once
// A picture control (VCL TImage / TJpgImage). It never takes the focus.
#include "common/ui/Control.h"
#include "common/ui/Picture.h"

namespace s9::ui {

class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Image) {}
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture picture);

 private:
  Picture picture_;
};

// A Win32 image list: equally sized pictures addressed by index.
class ImageList {
 public:
  ImageList(int width, int height) : width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Add(Picture picture) { images_.push_back(std::move(picture)); }
  void Clear() { images_.clear(); }
  const Picture* At(int index) const {
    return index >= 0 && index < Count() ? &images_[index] : nullptr;
  }

 private:
  int width_, height_;
  std::vector<Picture> images_;
};

// A box that draws one picture of an image list (a portrait), or nothing at −1.
class ImageBox : public Control {
 public:
  ImageBox(Control* parent, std::string name) : Control(parent, std::move(name), Kind::ImageBox) {}
  const ImageList* List() const { return list_; }
  void SetList(const ImageList* list);
  int ImageIndex() const { return index_; }
  void SetImageIndex(int index);

 private:
  const ImageList* list_ = nullptr;
  int index_ = -1;
};

}  // namespace s9::ui
