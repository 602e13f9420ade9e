#pragma once
// A picture control (VCL TImage / TJpgImage). It never takes the focus.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/Control.h"
#include "common/ui/Picture.h"

namespace s9::ui {

class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Image) {}
  const Picture& GetPicture() const;
  void SetPicture(Picture picture);
  // A picture made when it is first asked for: a large JPEG on a page that
  // is not shown yet is decoded when something first reads it.
  void SetPictureSource(std::function<Picture()> source);

 private:
  mutable Picture picture_;
  mutable std::function<Picture()> source_;
};

// A Win32 image list: equally sized pictures addressed by index. Pictures
// given as palette indices are kept at a byte a pixel (the officers' 836
// faces take 4 MB so, three times that as RGB) and turned into RGB when asked for.
using Palette = std::array<Color, 256>;  // 0xRRGGBB by index

class ImageList {
 public:
  ImageList(int width, int height) : width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Add(Picture picture) { images_.push_back({std::move(picture), {}, {}, nullptr}); }
  // Width() x Height() indices into `palette`, rows top to bottom.
  void AddIndexed(std::vector<std::uint8_t> indices, std::shared_ptr<const Palette> palette);
  // The same, read when the picture is first asked for: `read` fills the
  // Width() x Height() indices, once.
  void AddIndexedLater(std::function<void(std::uint8_t* indices)> read,
                       std::shared_ptr<const Palette> palette);
  void Clear() { images_.clear(); }
  // Room for `count` pictures in all, for a caller about to add many.
  void Reserve(int count) { images_.reserve(static_cast<std::size_t>(count)); }
  // The picture at `index` in RGB, or nullopt when there is none.
  std::optional<Picture> At(int index) const;

 private:
  struct Entry {
    Picture rgb;
    mutable std::vector<std::uint8_t> indices;
    mutable std::function<void(std::uint8_t*)> read;  // until the indices are read
    std::shared_ptr<const Palette> palette;           // set for an indexed picture
  };
  int width_, height_;
  std::vector<Entry> images_;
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
