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

// Reads at most `count` bytes from `offset`; nullopt when the file cannot be opened.
std::optional<s9::Bytes> ReadPart(const std::string& path, std::size_t offset, std::size_t count) {
  const auto size = s9::FileSize(path);
  if (!size) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  s9::Bytes bytes;
  if (*size <= offset) return bytes;
  bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(count, *size - offset)));
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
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
  auto faces = ReadPart(NativePath(facePath), kFaceFileStart, kFaceStride * count);
  if (!faces) {
    folders.gameFolder.clear();
    services.MessageBox(facePath, "bb");
    return;
  }

  for (int first = 0; first < count; first += kFacesPerStrip) {
    const int n = std::min(kFacesPerStrip, count - first);
    const int stripWidth = kFaceWidth * n;
    SetBitmapSize(*info, stripWidth, kFaceHeight);
    // Bottom row first, as the bitmap format stores it, so each face stands upright.
    std::vector<std::uint16_t> block(std::size_t(stripWidth) * kFaceHeight, kNoPixel);
    for (int j = 0; j < n; ++j) {
      const std::size_t face = kFaceStride * static_cast<std::size_t>(first + j);
      for (int r = 0; r < kFaceHeight; ++r) {
        const std::size_t row = face + kFaceWidth * static_cast<std::size_t>(kFaceHeight - 1 - r);
        for (int x = 0; x < kFaceWidth; ++x) {
          if (row + x >= faces->size()) break;
          block[std::size_t(r) * stripWidth + kFaceWidth * j + x] = (*faces)[row + x];
        }
      }
    }
    const s9::ui::Picture strip = BitmapToPicture(*info, block);
    for (int j = 0; j < n; ++j) {
      s9::ui::Picture face{kFaceWidth, kFaceHeight, {}};
      face.rgb.reserve(kFaceBytes * 3);
      for (int y = 0; y < kFaceHeight; ++y) {
        auto from = strip.rgb.begin() + (std::ptrdiff_t(y) * stripWidth + kFaceWidth * j) * 3;
        face.rgb.insert(face.rgb.end(), from, from + kFaceWidth * 3);
      }
      list.Add(std::move(face));
    }
  }
}

}  // namespace savewright
