#include "save/pages/treasures/NewTreasureFile.h"

#include <algorithm>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "save/document/SaveDocument.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

constexpr int kFirstNewTreasure = 100;
constexpr std::size_t kSignatureSize = sizeof kNewTreasureFileSignature;

// Offsets inside one record of the file.
constexpr std::size_t kOwner = 0, kUnearthed = 2, kPicture = 3, kKind = 4, kLoyalty = 5,
                      kAbility = 6, kTactic = 7, kPlace = 8, kName = 9, kDescription = 38;
constexpr std::size_t kNameBytes = SaveNewTreasure::kNameCapacity;
constexpr std::size_t kDescriptionBytes = SaveNewTreasure::kDescriptionCapacity;

std::size_t RecordOffset(int record) {
  return kSignatureSize + kNewTreasureFileRecordSize * static_cast<std::size_t>(record);
}

}  // namespace

s9::Bytes ExportNewTreasures(const SaveDocument& document) {
  s9::Bytes file(kNewTreasureFileSize, 0);
  std::copy(std::begin(kNewTreasureFileSignature), std::end(kNewTreasureFileSignature),
            file.begin());
  for (int record = 0; record < kNewTreasureFileRecords; ++record) {
    const ConstSaveTreasure treasure = document.Treasure(kFirstNewTreasure + record);
    const auto texts = document.NewTreasure(record).Bytes();
    const s9::ByteSpan out =
        s9::ByteSpan(file).subspan(RecordOffset(record), kNewTreasureFileRecordSize);
    s9::WriteU16(out, kOwner, treasure.Owner());
    s9::WriteU8(out, kUnearthed, treasure.Unearthed());
    s9::WriteU8(out, kPicture, treasure.Picture());
    s9::WriteU8(out, kKind, treasure.Kind());
    s9::WriteU8(out, kLoyalty, treasure.AddedLoyalty());
    s9::WriteU8(out, kAbility, treasure.Ability());
    s9::WriteU8(out, kTactic, treasure.AddedTactic());
    s9::WriteU8(out, kPlace, treasure.Place());
    std::copy_n(texts.begin() + SaveNewTreasure::kNameOffset, kNameBytes, out.begin() + kName);
    std::copy_n(texts.begin() + SaveNewTreasure::kDescriptionOffset, kDescriptionBytes,
                out.begin() + kDescription);
  }
  return file;
}

std::optional<s9::Bytes> ReadNewTreasureFile(const std::string& path) {
  // A longer regular file gives its first records, as the game's own reader
  // would; one far longer than any such file is refused unread.
  constexpr std::size_t kImportCap = 1 << 20;
  auto bytes = s9::ReadFileBounded(path, kImportCap);
  if (bytes && bytes->size() > kNewTreasureFileSize) bytes->resize(kNewTreasureFileSize);
  return bytes;
}

int ImportNewTreasures(SaveDocument& document, s9::ConstByteSpan file) {
  int imported = 0;
  for (int record = 0; record < kNewTreasureFileRecords; ++record) {
    const std::size_t at = RecordOffset(record);
    if (at + kNewTreasureFileRecordSize > file.size()) break;
    const s9::ConstByteSpan in = file.subspan(at, kNewTreasureFileRecordSize);
    const SaveTreasure treasure = document.Treasure(kFirstNewTreasure + record);
    treasure.SetOwner(s9::ReadU16(in, kOwner));
    treasure.SetUnearthed(s9::ReadU8(in, kUnearthed));
    treasure.SetPicture(s9::ReadU8(in, kPicture));
    treasure.SetKind(s9::ReadU8(in, kKind));
    treasure.SetAddedLoyalty(s9::ReadU8(in, kLoyalty));
    treasure.SetAbility(s9::ReadU8(in, kAbility));
    treasure.SetAddedTactic(s9::ReadU8(in, kTactic));
    treasure.SetPlace(s9::ReadU8(in, kPlace));
    const auto texts = document.NewTreasure(record).Bytes();
    std::copy_n(in.begin() + kName, kNameBytes, texts.begin() + SaveNewTreasure::kNameOffset);
    std::copy_n(in.begin() + kDescription, kDescriptionBytes,
                texts.begin() + SaveNewTreasure::kDescriptionOffset);
    ++imported;
  }
  return imported;
}

std::string DefaultNewTreasurePath(std::string_view saveFolder) {
  constexpr std::size_t kReplaced = 9;
  const std::size_t width = s9::GbkWidth(saveFolder);
  if (width <= kReplaced) return "D_TItem.s9";
  return NativePath(
      JoinPath(JoinPath(s9::CutToWidth(saveFolder, width - kReplaced), "TItem"), "D_TItem.s9"));
}

}  // namespace savewright
