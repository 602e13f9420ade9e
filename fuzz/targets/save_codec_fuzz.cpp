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

// Two documents kept from case to case: the one a refused file meets,
// always as Previous(), and the one that takes what loads. The second needs
// no reset: what it held before is no part of what a load writes back.
void CheckFile(s9::ConstByteSpan file) {
  static SaveDocument pristine = Previous();
  static SaveDocument document = Previous();
  static s9::Bytes written;
  const bool refused = savewright::SaveFileFault(file).has_value();
  const bool rightSize =
      file.size() == savewright::kBaseFileSize || file.size() == savewright::kExtendedFileSize;
  if (refused) {
    if (pristine.LoadFromBytes(file, "fuzz")) Finding("a file with a fault loaded");
    if (!SameDocument(pristine, Previous())) Finding("a refused file changed the document");
    return;
  }
  if (!document.LoadFromBytes(file, "fuzz")) Finding("a file without a fault was refused");
  if (!rightSize) Finding("a file of neither size loaded");
  const SaveVariant expected =
      file.size() == savewright::kBaseFileSize ? SaveVariant::Base : SaveVariant::Extended;
  if (document.Variant() != expected || document.Path() != "fuzz")
    Finding("the variant does not follow the size, or the path was not taken");

  // Written back byte for byte, so it also loads back to the same bytes.
  document.SaveToBytes(written);
  if (written.size() != file.size() || !std::equal(written.begin(), written.end(), file.begin()))
    Finding("a loaded file does not write back byte for byte");
}

// A file of exactly `size` bytes: the input, then zeros (in a buffer kept
// from case to case).
void Fit(s9::ConstByteSpan input, std::size_t size, s9::Bytes& file) {
  file.resize(size);
  const std::size_t kept = std::min(size, input.size());
  std::memcpy(file.data(), input.data(), kept);
  std::memset(file.data() + kept, 0, size - kept);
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
  // The path through the file system (a safe write, two loads), one case
  // in sixty-four, by count: the bytes of a corpus of saves hardly change
  // from case to case, so any choice by them would take that path in every
  // case or in none. The first case takes it, so a finding there replays
  // from its one input.
  static unsigned cases = 0;
  if (size > 1 && cases++ % 64 == 0) {
    const bool base = data[size / 2] % 2 == 0;
    static s9::Bytes fitted;
    Fit(input, base ? savewright::kBaseFileSize : savewright::kExtendedFileSize, fitted);
    CheckThroughFiles(fitted);
  }
  return 0;
}
