// Save files of any bytes: the loader refuses what it cannot place and
// leaves the document alone; what it accepts writes back byte for byte.
#include <cstdint>
#include <cstring>

#include "common/FileIo.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/SaveFiles.h"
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

// Every byte of both documents, their variant and their path alike.
bool SameDocument(const SaveDocument& a, const SaveDocument& b) {
  if (a.Path() != b.Path() || a.Variant() != b.Variant() || a.IsLoaded() != b.IsLoaded())
    return false;
  for (int area = 0; area <= static_cast<int>(savewright::SaveArea::Area12); ++area) {
    const auto x = a.Area(static_cast<savewright::SaveArea>(area));
    const auto y = b.Area(static_cast<savewright::SaveArea>(area));
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
  }
  for (int s = 0; s < savewright::kSectionCount; ++s) {
    const auto x = a.HeadBytes(s), y = b.HeadBytes(s);
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
  }
  return true;
}

// The document starts each case as Previous(). It is kept across cases so
// its storage is reused, and copied back only after a load changed it.
void CheckFile(s9::ConstByteSpan file) {
  static SaveDocument document = Previous();
  static bool changed = false;
  static s9::Bytes written;
  const bool rightSize =
      file.size() == savewright::kBaseFileSize || file.size() == savewright::kExtendedFileSize;
  if (changed) document = Previous();
  changed = false;
  if (!document.LoadFromBytes(file, "fuzz")) {
    if (!SameDocument(document, Previous())) Finding("a refused file changed the document");
    return;
  }
  changed = true;
  if (!rightSize) Finding("a file of neither size loaded");
  const SaveVariant expected =
      file.size() == savewright::kBaseFileSize ? SaveVariant::Base : SaveVariant::Extended;
  if (document.Variant() != expected) Finding("the variant does not follow the size");

  // Written back byte for byte, so it also loads back to the same bytes.
  document.SaveToBytes(written);
  if (written.size() != file.size() || !std::equal(written.begin(), written.end(), file.begin()))
    Finding("a loaded file does not write back byte for byte");
}

// A file of exactly `size` bytes: the input, then zeros (in a buffer kept
// from case to case).
void Fit(s9::ConstByteSpan input, std::size_t size, s9::Bytes& file) {
  file.assign(size, 0);
  std::memcpy(file.data(), input.data(), std::min(size, input.size()));
}

void CheckThroughFiles(s9::ConstByteSpan file) {
  static SaveDocument fromFile, fromBytes;
  const std::string path = fuzz::FuzzPath("D_Sav01.S9");
  fuzz::WriteFuzzFile(path, file);
  fromFile = Previous();
  fromBytes = Previous();
  const bool loaded = fromFile.Load(path);
  if (loaded != fromBytes.LoadFromBytes(file, path)) Finding("Load and LoadFromBytes disagree");
  if (!loaded) return;
  const std::string out = fuzz::FuzzPath("written.S9");
  if (const auto failure = fromFile.Save(out)) Finding("Save failed: " + failure->reason);
  if (s9::ReadWholeFile(out) != fromBytes.SaveToBytes()) Finding("Save and SaveToBytes disagree");
}

}  // namespace

// The input as the file, then the input fitted to one of the sizes (an
// extended one with its section lengths made to add up, or as it comes).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const s9::ConstByteSpan input(data, size);
  CheckFile(input);
  const std::uint8_t pick = size > 0 ? data[0] : 0;
  const std::size_t target =
      pick % 3 == 0 ? savewright::kBaseFileSize : savewright::kExtendedFileSize;
  if (size != target || pick % 3 == 2) {
    static s9::Bytes fitted;
    Fit(input, target, fitted);
    if (pick % 3 == 2) fuzz::BalanceSections(fitted);
    CheckFile(fitted);
  }
  // The path through the file system (a safe write, two loads), for about
  // one case in sixty-four. Not by the first byte: a save's first bytes
  // hardly change, so the corpus would take that path in every case.
  if (size > 1 && (size + data[size - 1]) % 64 == 0) {
    const bool base = data[size / 2] % 2 == 0;
    static s9::Bytes fitted;
    Fit(input, base ? savewright::kBaseFileSize : savewright::kExtendedFileSize, fitted);
    CheckThroughFiles(fitted);
  }
  return 0;
}
