#include "save/shell/Portraits.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "common/FileIo.h"
#include "common/ui/DesktopServices.h"
#include "save/shell/BitmapInfo.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

// A face file, read a strip of faces at a time so the whole file (4 MB)
// never sits in memory beside the faces.
class FaceFile {
 public:
  // False when the file cannot be opened.
  bool Open(const std::string& path) {
    const auto size = s9::FileSize(path);
    if (!size) return false;
    size_ = *size;
    in_.open(path, std::ios::binary);
    return static_cast<bool>(in_);
  }
  // At most `count` bytes from `offset` into `bytes`; fewer where the file
  // ends. The one buffer serves every strip.
  void Read(std::size_t offset, std::size_t count, s9::Bytes& bytes) {
    bytes.clear();
    if (size_ <= offset) return;
    bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(count, size_ - offset)));
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
    in_.clear();
  }

 private:
  std::ifstream in_;
  std::uintmax_t size_ = 0;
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
  return JoinWindowsPath(startFolder, "image.inf");
}

std::string FaceFilePath(const std::string& gameFolder, int count) {
  return JoinWindowsPath(gameFolder, count == kExpansionFaceCount ? "G_FacSPK.s9" : "G_FaceS.s9");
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
  auto paletteBytes = s9::ReadWholeFile(NativePath(palettePath));
  std::optional<BitmapInfo> info;
  if (paletteBytes) info = ParseBitmapInfo(*paletteBytes);
  if (!info) {
    services.MessageBox(palettePath, "aa");
    return;
  }

  const std::string facePath = FaceFilePath(folders.gameFolder, count);
  FaceFile file;
  if (!file.Open(NativePath(facePath))) {
    folders.gameFolder.clear();
    services.MessageBox(facePath, "bb");
    return;
  }

  // Faces are kept as palette indices; an index beyond the colour table and
  // a pixel beyond the end of the file are black.
  auto palette = std::make_shared<s9::ui::Palette>();
  palette->fill(0);
  std::copy(info->colors.begin(), info->colors.end(), palette->begin());
  const auto black = std::find(palette->begin(), palette->end(), s9::ui::Color{0});
  s9::Bytes strip;
  for (int first = 0; first < count; first += kFacesPerStrip) {
    const int n = std::min(kFacesPerStrip, count - first);
    file.Read(kFaceFileStart + kFaceStride * static_cast<std::size_t>(first), kFaceStride * n,
              strip);
    for (int j = 0; j < n; ++j) {
      const std::size_t face = std::min(kFaceStride * static_cast<std::size_t>(j), strip.size());
      const std::size_t present = std::min(strip.size() - face, kFaceBytes);
      std::vector<std::uint8_t> indices(strip.begin() + face, strip.begin() + face + present);
      if (present < kFaceBytes && black == palette->end()) {
        // A full table without black cannot stand for the missing pixels.
        list.Add(BlackPadded(indices, *palette));
        continue;
      }
      indices.resize(kFaceBytes, static_cast<std::uint8_t>(black - palette->begin()));
      list.AddIndexed(std::move(indices), palette);
    }
  }
}

}  // namespace savewright
