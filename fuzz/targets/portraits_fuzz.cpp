// "image.inf" and the face files of any bytes: an unusable palette or a
// missing face file is reported with its box, a short face file still gives
// every face, and every face is a whole 64 x 80 picture.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>

#include "common/ui/ScriptedServices.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "save/shell/BitmapInfo.h"
#include "save/shell/Portraits.h"
#include "save/shell/WindowsPath.h"

namespace {

using fuzz::Finding;

// A face as the list makes it when it is first shown.
void CheckFace(const s9::ui::ImageList& list, int i) {
  if (i < 0 || i >= list.Count()) return;
  const std::optional<s9::ui::Picture> face = list.At(i);
  if (!face || face->width != savewright::kFaceWidth || face->height != savewright::kFaceHeight ||
      face->rgb.size() != savewright::kFaceBytes * 3)
    Finding("face " + std::to_string(i) + " is not a whole picture");
}

// Making every face would take most of a case: the faces where the file
// ends (the last it holds, whole or cut, or the last face of a file that
// holds them all, and the first past it), and one the input picks.
void CheckFaces(const s9::ui::ImageList& list, std::size_t fileSize, fuzz::FuzzInput& input) {
  const int end =
      fileSize < savewright::kFaceFileStart
          ? 0
          : static_cast<int>((fileSize - savewright::kFaceFileStart) / savewright::kFaceStride);
  for (int i : {std::min(end, list.Count()) - 1, end}) CheckFace(list, i);
  if (list.Count() > 0)
    CheckFace(list, static_cast<int>(input.Below(static_cast<std::uint32_t>(list.Count()))));
}

// The palette's own conversion, at any size the header may claim.
void CheckBitmap(const savewright::BitmapInfo& parsed, fuzz::FuzzInput& input) {
  savewright::BitmapInfo info = parsed;
  const auto width = static_cast<std::int32_t>(input.Below(1 << 16)) - 8;
  const auto height = static_cast<std::int32_t>(input.Below(1 << 16)) - (1 << 15);
  savewright::SetBitmapSize(info, width, height);
  std::vector<std::uint16_t> block(input.Below(1 << 12));
  for (auto& pixel : block) pixel = static_cast<std::uint16_t>(input.Below(0x101));
  const s9::ui::Picture picture = savewright::BitmapToPicture(info, block);
  if (picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
    Finding("a picture whose pixels do not match its size");
}

}  // namespace

// The input: the length of "image.inf", its bytes, which face file to read
// and whether it is there, a piece for the bitmap check, then the face
// file's bytes. The base file's 786 faces are slow to build, so it comes up
// one case in eight.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const s9::ConstByteSpan palette = input.Take(input.Below(2048));
  const std::uint8_t choice = input.Byte();
  const int count = choice % 8 ? savewright::kExpansionFaceCount : savewright::kBaseFaceCount;
  const bool faceFileThere = choice % 16 != 15;
  fuzz::FuzzInput bitmap(input.Take(input.Below(4096)));
  const s9::ConstByteSpan faces = input.Rest();

  const std::string folder = fuzz::FuzzFolder();
  fuzz::WriteFuzzFile(fuzz::FuzzPath("image.inf"), palette);
  const std::string facePath =
      fuzz::FuzzPath(count == savewright::kExpansionFaceCount ? "G_FacSPK.s9" : "G_FaceS.s9");
  if (faceFileThere)
    fuzz::WriteFuzzFile(facePath, faces);
  else
    std::remove(facePath.c_str());

  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  std::string gameFolder = folder;
  s9::ui::ImageList list(savewright::kFaceWidth, savewright::kFaceHeight);
  savewright::LoadFaceFile(list, savewright::PortraitFolders{folder, gameFolder}, services, count);

  const auto info = savewright::ParseBitmapInfo(palette);
  if (!info) {
    if (list.Count() != 0 || log.str().find("| " + savewright::NativePath(savewright::JoinPath(
                                                       folder, "image.inf"))) == std::string::npos)
      Finding("an unusable palette was not reported: " + log.str());
  } else if (!faceFileThere) {
    if (list.Count() != 0 || !gameFolder.empty() || log.str().find("box bb |") != 0)
      Finding("a missing face file was not reported: " + log.str());
  } else if (list.Count() != count || !log.str().empty()) {
    Finding("a face file gave " + std::to_string(list.Count()) + " faces of " +
            std::to_string(count) + ": " + log.str());
  }
  CheckFaces(list, faces.size(), bitmap);
  if (info) CheckBitmap(*info, bitmap);
  return 0;
}
