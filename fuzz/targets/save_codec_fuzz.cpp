// Save files of any bytes: the loader refuses what it cannot place and
// leaves the document alone; what it accepts writes back byte for byte.
#include <cstdint>
#include <cstring>

#include "common/FileIo.h"
#include "fuzz/support/FuzzFiles.h"
#include "save/document/SaveCodec.h"
#include "save/document/SaveDocument.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace {

using fuzz::Finding;
using savewright::SaveDocument;
using savewright::SaveVariant;

// A document loaded before each case, so a refused file can be seen to change nothing.
const SaveDocument& Previous() {
  static const SaveDocument previous = [] {
    SaveDocument document;
    savewright::fixtures::SaveFileBuilder builder(SaveVariant::Extended, 151);
    builder.Set(savewright::SaveArea::Forces, 7, 0, 4, 0xA5A5A5A5);
    if (!document.LoadFromBytes(builder.Build(), "previous")) Finding("the blank save is refused");
    return document;
  }();
  return previous;
}

void CheckFile(s9::ConstByteSpan file) {
  static const s9::Bytes before = Previous().SaveToBytes();
  const bool rightSize =
      file.size() == savewright::kBaseFileSize || file.size() == savewright::kExtendedFileSize;
  SaveDocument document = Previous();
  if (!document.LoadFromBytes(file, "fuzz")) {
    if (document.Path() != "previous" || document.SaveToBytes() != before)
      Finding("a refused file changed the document");
    return;
  }
  if (!rightSize) Finding("a file of neither size loaded");
  const SaveVariant expected =
      file.size() == savewright::kBaseFileSize ? SaveVariant::Base : SaveVariant::Extended;
  if (document.Variant() != expected) Finding("the variant does not follow the size");

  const s9::Bytes written = document.SaveToBytes();
  if (written.size() != file.size() || !std::equal(written.begin(), written.end(), file.begin()))
    Finding("a loaded file does not write back byte for byte");
  SaveDocument again;
  if (!again.LoadFromBytes(written, "again") || again.SaveToBytes() != written)
    Finding("a written file does not load back to the same bytes");
}

// A file of exactly `size` bytes: the input, then zeros.
s9::Bytes Fit(s9::ConstByteSpan input, std::size_t size) {
  s9::Bytes file(size, 0);
  std::memcpy(file.data(), input.data(), std::min(size, input.size()));
  return file;
}

// Section lengths that add up to the stream, from whatever lengths the input
// holds, so the cut at fixed offsets meets every kind of section boundary.
void BalanceSections(s9::Bytes& file) {
  std::uint64_t left = savewright::kStreamSize;
  std::size_t head = savewright::kHeaderSize;
  for (int s = 0; s < savewright::kSectionCount; ++s) {
    const std::uint32_t length = s9::ReadU32(file, head + 4);
    const std::uint64_t fitted = s + 1 == savewright::kSectionCount ? left : length % (left + 1);
    s9::WriteU32(file, head + 4, static_cast<std::uint32_t>(fitted));
    left -= fitted;
    head += savewright::kSectionHeadSize + fitted;
  }
}

void CheckThroughFiles(s9::ConstByteSpan file) {
  const std::string path = fuzz::FuzzPath("D_Sav01.S9");
  fuzz::WriteFuzzFile(path, file);
  SaveDocument fromFile = Previous();
  SaveDocument fromBytes = Previous();
  const bool loaded = fromFile.Load(path);
  if (loaded != fromBytes.LoadFromBytes(file, path)) Finding("Load and LoadFromBytes disagree");
  if (!loaded) return;
  const std::string out = fuzz::FuzzPath("written.S9");
  if (const auto failure = fromFile.Save(out)) Finding("Save failed: " + failure->reason);
  if (s9::ReadWholeFile(out) != fromBytes.SaveToBytes()) Finding("Save and SaveToBytes disagree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const s9::ConstByteSpan input(data, size);
  CheckFile(input);
  for (std::size_t target : {savewright::kBaseFileSize, savewright::kExtendedFileSize}) {
    if (size == target) continue;
    s9::Bytes fitted = Fit(input, target);
    CheckFile(fitted);
    if (target == savewright::kExtendedFileSize) {
      BalanceSections(fitted);
      CheckFile(fitted);
    }
  }
  if (size == savewright::kExtendedFileSize) {
    s9::Bytes balanced(input.begin(), input.end());
    BalanceSections(balanced);
    CheckFile(balanced);
  }
  // The path through the file system, for one case in sixteen.
  if (size > 1 && data[0] % 16 == 0) {
    const bool base = data[1] % 2 == 0;
    CheckThroughFiles(Fit(input, base ? savewright::kBaseFileSize : savewright::kExtendedFileSize));
  }
  return 0;
}
