/*
 * Keeps one save in a buffer that the codec fills on load and reads on save, while callers edit it
 * through the spans from Area, Record and HeadBytes. The variant found on load decides the layout
 * written back. Beside the bytes, path_ and readFrom_ remember the file the document came from, so
 * ChangedOnDisk can tell an outside change from the document's own save.
 */
#include "save/document/SaveDocument.h"

#include "save/document/SaveCodec.h"

namespace savewright {

SaveDocument::SaveDocument() : data_(kDocumentSize, 0) {}

bool SaveDocument::Load(const std::string& path) {
  // Nothing longer than the larger variant is read; the codec refuses any
  // other size.
  static_assert(kExtendedFileSize > kBaseFileSize);
  s9::FileIdentity identity;
  const auto file = s9::ReadFileBounded(path, kExtendedFileSize, nullptr, &identity);
  if (!file || !LoadFromBytes(*file, path)) return false;
  // Must follow LoadFromBytes, which clears readFrom_.
  readFrom_ = identity;
  return true;
}

// False when the document came from bytes alone, or when path differs as text from the one loaded.
bool SaveDocument::ChangedOnDisk(const std::string& path) const {
  return readFrom_ && path == path_ && s9::FileChangedSince(path, *readFrom_);
}

bool SaveDocument::LoadFromBytes(s9::ConstByteSpan file, const std::string& path) {
  // Members the variant lacks keep their bytes; a refused file is refused
  // before the codec writes anything, so the document stays as it was.
  const auto variant = DecodeSaveFile(file, data_);
  if (!variant) return false;
  variant_ = *variant;
  path_ = path;
  loaded_ = true;
  // An identity left from an earlier file would otherwise be paired with the new path.
  readFrom_.reset();
  return true;
}

s9::Bytes SaveDocument::SaveToBytes() const {
  if (!loaded_) return {};
  return EncodeSaveFile(data_, variant_);
}

void SaveDocument::SaveToBytes(s9::Bytes& out) const {
  if (!loaded_) {
    out.clear();
    return;
  }
  EncodeSaveFile(data_, variant_, out);
}

std::optional<s9::FileError> SaveDocument::Save(const std::string& path) const {
  if (!loaded_) return s9::FileError{"no save is loaded"};
  const s9::Bytes file = SaveToBytes();
  // Checked before writing, so a refusal leaves the file on disk untouched.
  if (file.empty()) return s9::FileError{"the section lengths of the save do not fit its layout"};
  s9::FileIdentity written;
  auto failure = s9::WriteFileSafely(path, file, &written);
  // Without this, ChangedOnDisk would take the document's own save for an outside change. Saving a
  // copy to another path leaves the identity alone.
  if (!failure && path == path_) readFrom_ = written;
  return failure;
}

s9::ByteSpan SaveDocument::Area(SaveArea area) {
  return s9::ByteSpan(data_).subspan(AreaOffset(area), ShapeOf(area).Capacity());
}
s9::ConstByteSpan SaveDocument::Area(SaveArea area) const {
  return s9::ConstByteSpan(data_).subspan(AreaOffset(area), ShapeOf(area).Capacity());
}

// A negative n turns into a huge size_t and fails the check. Treasure 5 starts 5 * 10 = 50 bytes
// into its area.
s9::ByteSpan SaveDocument::Record(SaveArea area, int n) {
  const SaveAreaShape& shape = ShapeOf(area);
  s9::CheckRange(static_cast<std::size_t>(shape.recordCount), static_cast<std::size_t>(n), 1);
  return Area(area).subspan(static_cast<std::size_t>(n) * shape.recordSize, shape.recordSize);
}
s9::ConstByteSpan SaveDocument::Record(SaveArea area, int n) const {
  const SaveAreaShape& shape = ShapeOf(area);
  s9::CheckRange(static_cast<std::size_t>(shape.recordCount), static_cast<std::size_t>(n), 1);
  return Area(area).subspan(static_cast<std::size_t>(n) * shape.recordSize, shape.recordSize);
}

// Bytes 4-7 hold the section's length; unless all 13 add up to kStreamSize, an extended save
// encodes to nothing.
s9::ByteSpan SaveDocument::HeadBytes(int section) {
  s9::CheckRange(kSectionCount, static_cast<std::size_t>(section), 1);
  return s9::ByteSpan(data_).subspan(HeadOffset(section), kSectionHeadSize);
}
s9::ConstByteSpan SaveDocument::HeadBytes(int section) const {
  s9::CheckRange(kSectionCount, static_cast<std::size_t>(section), 1);
  return s9::ConstByteSpan(data_).subspan(HeadOffset(section), kSectionHeadSize);
}

}  // namespace savewright
