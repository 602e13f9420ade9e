#pragma once
// Officers' faces, from the game's small-portrait files in the game folder
// ("G_FaceS.s9": 786 faces, "G_FacSPK.s9": 50 more) with the palette
// description "image.inf" from the start folder, kept in one image list for
// the whole run. The files are opened at the start and each face is read the
// first time it is shown. A portrait number is an index into that list.
#include <string>

#include "common/ui/Image.h"

namespace s9::ui {
class DesktopServices;
}

namespace savewright {

inline constexpr int kFaceWidth = 64;
inline constexpr int kFaceHeight = 80;
inline constexpr int kBaseFaceCount = 786;
inline constexpr int kExpansionFaceCount = 50;
// A face file: 20 bytes, then per face 80 rows of 64 palette indices and 16
// bytes the program does not read.
inline constexpr std::size_t kFaceFileStart = 20;
inline constexpr std::size_t kFaceBytes = kFaceWidth * kFaceHeight;
inline constexpr std::size_t kFaceStride = kFaceBytes + 16;

// Where the faces come from. Opening a face file that is missing clears the
// game folder, so the settings written at exit make the next start ask again.
struct PortraitFolders {
  const std::string& startFolder;
  std::string& gameFolder;
};

// "%s\image.inf" with the start folder; "%s\G_FaceS.s9" or "%s\G_FacSPK.s9"
// with the game folder; as this platform names them, which is also what the
// boxes show ("C:\Game" in the settings gives "C:/Game/G_FaceS.s9" here).
std::string PalettePath(const std::string& startFolder);
std::string FaceFilePath(const std::string& gameFolder, int count);

// The image list of 64 x 80 faces: the base file's, then the expansion file's.
s9::ui::ImageList LoadPortraits(PortraitFolders folders, s9::ui::DesktopServices& services);

// Appends the faces of one face file: the expansion file when `count` is 50,
// the base file otherwise. A missing "image.inf" shows its path in a box
// captioned "aa"; a missing face file shows its path in a box captioned "bb".
// Faces beyond the end of a short file are black.
void LoadFaceFile(s9::ui::ImageList& list, PortraitFolders folders,
                  s9::ui::DesktopServices& services, int count);

}  // namespace savewright
