/*
 * Copies the new treasures between a save document and the byte image of the game's file. Each
 * treasure is joined from two document records: Treasure(100 + n) holds its numbers and
 * NewTreasure(n) its texts. ReadNewTreasureFile only fetches bytes from disk; ImportNewTreasures
 * is the step that changes the document.
 */
#include "save/pages/treasures/NewTreasureFile.h"

#include <algorithm>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "save/document/SaveDocument.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

constexpr int kFirstNewTreasure = 100;
namespace file = fields::treasure_file;
namespace texts = fields::new_treasure;

// A text field's bytes as they stand, zero and all: the file carries the
// whole field, not just the text.
void CopyField(s9::ConstByteSpan from, const s9::Field& in, s9::ByteSpan to, const s9::Field& out) {
  // Both ranges are checked with the source width, since that many bytes are written. The two
  // fields must be equally wide, or the copy would run into the next field or leave old bytes
  // behind.
  s9::CheckRange(from.size(), in.offset, in.width);
  s9::CheckRange(to.size(), out.offset, in.width);
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(in.offset), in.width,
              to.begin() + static_cast<std::ptrdiff_t>(out.offset));
}

}  // namespace

s9::Bytes ExportNewTreasures(const SaveDocument& document) {
  // The buffer starts zeroed, so bytes that no field or signature covers are written as zero.
  s9::Bytes file(kNewTreasureFileSize, 0);
  std::copy(std::begin(kNewTreasureFileSignature), std::end(kNewTreasureFileSignature),
            file.begin());
  for (int record = 0; record < kNewTreasureFileRecords; ++record) {
    const ConstSaveTreasure treasure = document.Treasure(kFirstNewTreasure + record);
    const auto names = document.NewTreasure(record).Bytes();
    const s9::ByteSpan out = TreasureFileKind().Record(s9::ByteSpan(file), record);
    // The local variable file does not hide the namespace alias file here: C++ ignores variables
    // when it looks up a name before "::".
    s9::WriteField(file::kOwner, out, treasure.Owner());
    s9::WriteField(file::kUnearthed, out, treasure.Unearthed());
    s9::WriteField(file::kPicture, out, treasure.Picture());
    s9::WriteField(file::kKind, out, treasure.Kind());
    s9::WriteField(file::kLoyalty, out, treasure.AddedLoyalty());
    s9::WriteField(file::kAbility, out, treasure.Ability());
    s9::WriteField(file::kTactic, out, treasure.AddedTactic());
    s9::WriteField(file::kPlace, out, treasure.Place());
    CopyField(names, texts::kName, out, file::kName);
    CopyField(names, texts::kDescription, out, file::kDescription);
  }
  return file;
}

std::optional<s9::Bytes> ReadNewTreasureFile(const std::string& path) {
  // A longer regular file gives its first records, as the game's own reader
  // would; one far longer than any such file is refused unread.
  constexpr std::size_t kImportCap = 1 << 20;
  auto bytes = s9::ReadFileBounded(path, kImportCap);
  // Only ever cuts. A short file keeps its size, and the import stops at the first record it does
  // not hold whole.
  if (bytes && bytes->size() > kNewTreasureFileSize) bytes->resize(kNewTreasureFileSize);
  return bytes;
}

int ImportNewTreasures(SaveDocument& document, s9::ConstByteSpan file) {
  int imported = 0;
  const s9::RecordKind& kind = TreasureFileKind();
  for (int record = 0; record < kNewTreasureFileRecords; ++record) {
    // With 300 bytes, records 0 and 1 end at 130 and 256, but record 2 would end at 382, so the
    // loop stops and 2 is returned.
    if (kind.Offset(record) + kind.size > file.size()) break;
    const s9::ConstByteSpan in = kind.Record(file, record);
    const SaveTreasure treasure = document.Treasure(kFirstNewTreasure + record);
    treasure.SetOwner(static_cast<std::uint32_t>(s9::ReadField(file::kOwner, in)));
    treasure.SetUnearthed(static_cast<std::uint32_t>(s9::ReadField(file::kUnearthed, in)));
    treasure.SetPicture(static_cast<std::uint32_t>(s9::ReadField(file::kPicture, in)));
    treasure.SetKind(static_cast<std::uint32_t>(s9::ReadField(file::kKind, in)));
    treasure.SetAddedLoyalty(static_cast<std::uint32_t>(s9::ReadField(file::kLoyalty, in)));
    treasure.SetAbility(static_cast<std::uint32_t>(s9::ReadField(file::kAbility, in)));
    treasure.SetAddedTactic(static_cast<std::uint32_t>(s9::ReadField(file::kTactic, in)));
    treasure.SetPlace(static_cast<std::uint32_t>(s9::ReadField(file::kPlace, in)));
    const auto names = document.NewTreasure(record).Bytes();
    CopyField(in, file::kName, names, texts::kName);
    CopyField(in, file::kDescription, names, texts::kDescription);
    ++imported;
  }
  return imported;
}

std::string DefaultNewTreasurePath(std::string_view saveFolder) {
  constexpr std::size_t kReplaced = 9;
  const std::size_t width = s9::GbkWidth(saveFolder);
  if (width <= kReplaced) return "D_TItem.s9";
  // For "C:\San9\SaveData", 16 wide, the cut leaves the first 7, "C:\San9", and the two names are
  // joined to that.
  return NativePath(
      JoinPath(JoinPath(s9::CutToWidth(saveFolder, width - kReplaced), "TItem"), "D_TItem.s9"));
}

}  // namespace savewright
