#include "save/shell/Portraits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/FileIo.h"
#include "common/ui/DesktopServices.h"
#include "save/shell/BitmapInfo.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

// A face file, kept open for the run: a face's bytes are read when it is
// first shown, so a start does not read and keep 4 MB of faces that a
// session mostly never shows.
class FaceFile {
 public:
  // False when the file cannot be opened or is no regular file.
  bool Open(const std::string& path) {
    file_ = s9::ReadOnlyFile::Open(path);
    return file_ != nullptr;
  }
  // The size when it was opened.
  std::uintmax_t Size() const { return file_->Size(); }
  // Up to `count` bytes from `offset` into `out`; how many there were.
  std::size_t Read(std::size_t offset, std::size_t count, std::uint8_t* out) {
    if (Size() <= offset) return 0;
    return file_->ReadAt(offset, count, out).value_or(0);
  }

 private:
  std::unique_ptr<s9::ReadOnlyFile> file_;
};

// A face the file cuts short, as RGB, for a full colour table without black.
s9::ui::Picture BlackPadded(const std::vector<std::uint8_t>& indices,
                            const s9::ui::Palette& palette) {
  s9::ui::Picture face{kFaceWidth, kFaceHeight, std::vector<std::uint8_t>(kFaceBytes * 3, 0)};
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const s9::ui::Color color = palette[indices[i]];
    face.rgb[3 * i] = static_cast<std::uint8_t>(color >> 16);
    face.rgb[3 * i + 1] = static_cast<std::uint8_t>(color >> 8);
    face.rgb[3 * i + 2] = static_cast<std::uint8_t>(color);
  }
  return face;
}

}  // namespace

std::string PalettePath(const std::string& startFolder) {
  return NativePath(JoinPath(startFolder, "image.inf"));
}

std::string FaceFilePath(const std::string& gameFolder, int count) {
  return NativePath(
      JoinPath(gameFolder, count == kExpansionFaceCount ? "G_FacSPK.s9" : "G_FaceS.s9"));
}

s9::ui::ImageList LoadPortraits(PortraitFolders folders, s9::ui::DesktopServices& services) {
  s9::ui::ImageList list(kFaceWidth, kFaceHeight);
  LoadFaceFile(list, folders, services, kBaseFaceCount);
  LoadFaceFile(list, folders, services, kExpansionFaceCount);
  return list;
}

void LoadFaceFile(s9::ui::ImageList& list, PortraitFolders folders,
                  s9::ui::DesktopServices& services, int count) {
  const std::string palettePath = PalettePath(folders.startFolder);
  // A header and a colour table of at most 256 entries; far more is no palette.
  constexpr std::size_t kPaletteCap = 64 * 1024;
  auto paletteBytes = s9::ReadFileBounded(NativePath(palettePath), kPaletteCap);
  std::optional<BitmapInfo> info;
  if (paletteBytes) info = ParseBitmapInfo(*paletteBytes);
  if (!info) {
    services.MessageBox(palettePath, "aa");
    return;
  }

  const std::string facePath = FaceFilePath(folders.gameFolder, count);
  auto file = std::make_shared<FaceFile>();
  if (!file->Open(NativePath(facePath))) {
    folders.gameFolder.clear();
    services.MessageBox(facePath, "bb");
    return;
  }

  // Faces are kept as palette indices; an index beyond the colour table and
  // a pixel beyond the end of the file are black. Which faces the file holds
  // whole is settled now, by its size.
  auto palette = std::make_shared<s9::ui::Palette>();
  palette->fill(0);
  std::copy(info->colors.begin(), info->colors.end(), palette->begin());
  const auto black = std::find(palette->begin(), palette->end(), s9::ui::Color{0});
  const auto blackIndex =
      static_cast<std::uint8_t>(black == palette->end() ? 0 : black - palette->begin());
  // For the faces past the end of the file, whatever the table holds.
  auto allBlack = std::make_shared<s9::ui::Palette>();
  allBlack->fill(0);
  list.Reserve(list.Count() + count);
  for (int j = 0; j < count; ++j) {
    const std::size_t face = kFaceFileStart + kFaceStride * static_cast<std::size_t>(j);
    const std::uintmax_t held = file->Size() > face ? file->Size() - face : 0;
    if (held >= kFaceBytes) {
      // A file cut short after the start shows black where it ends.
      list.AddIndexedLater(
          [file, face, blackIndex](std::uint8_t* indices) {
            const std::size_t got = file->Read(face, kFaceBytes, indices);
            std::fill(indices + got, indices + kFaceBytes, blackIndex);
          },
          palette);
      continue;
    }
    if (held == 0) {
      // None of it is in the file: black, made only if it is ever shown.
      list.AddIndexedLater([](std::uint8_t* indices) { std::memset(indices, 0, kFaceBytes); },
                           allBlack);
      continue;
    }
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(held));
    indices.resize(file->Read(face, indices.size(), indices.data()));
    if (black == palette->end()) {
      // A full table without black cannot stand for the missing pixels.
      list.Add(BlackPadded(indices, *palette));
      continue;
    }
    indices.resize(kFaceBytes, blackIndex);
    list.AddIndexed(std::move(indices), palette);
  }
}

}  // namespace savewright
