/*
 * Holds pictures and puts off costly work until one is read. An Image runs its source on the first
 * GetPicture; an ImageList reads indexed pixels on the first At and keeps them as indices,
 * building a fresh RGB copy for each call. An ImageBox only points at a list and an index.
 */
#include "common/ui/Image.h"

namespace s9::ui {

const Picture& Image::GetPicture() const {
  if (source_) {
    picture_ = source_();
    source_ = nullptr;
  }
  return picture_;
}

void Image::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  // Drops a source still waiting, which would otherwise overwrite this picture at the next read.
  source_ = nullptr;
  Changed();
}

void Image::SetPictureSource(std::function<Picture()> source) {
  picture_ = Picture{};
  source_ = std::move(source);
  Changed();
}

void ImageList::AddIndexed(std::vector<std::uint8_t> indices,
                           std::shared_ptr<const Palette> palette) {
  images_.push_back({{}, std::move(indices), {}, std::move(palette)});
}

void ImageList::AddIndexedLater(std::function<void(std::uint8_t*)> read,
                                std::shared_ptr<const Palette> palette) {
  images_.push_back({{}, {}, std::move(read), std::move(palette)});
}

std::optional<Picture> ImageList::At(int index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  const Entry& entry = images_[static_cast<std::size_t>(index)];
  if (!entry.palette) return entry.rgb;
  if (entry.read) {
    // The buffer gets its full size first, since the reader writes through a bare pointer.
    entry.indices.resize(static_cast<std::size_t>(width_) * height_);
    entry.read(entry.indices.data());
    entry.read = nullptr;
  }
  Picture picture{width_, height_, {}};
  picture.rgb.resize(entry.indices.size() * 3);
  std::uint8_t* out = picture.rgb.data();
  for (std::uint8_t i : entry.indices) {
    // Red goes out first: 0x102030 becomes the bytes 0x10, 0x20, 0x30.
    const Color color = (*entry.palette)[i];
    *out++ = static_cast<std::uint8_t>(color >> 16);
    *out++ = static_cast<std::uint8_t>(color >> 8);
    *out++ = static_cast<std::uint8_t>(color);
  }
  return picture;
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
