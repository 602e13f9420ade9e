// Scenario files of any bytes, read and written as the editor's file
// commands do: the reader gives any file up to a scenario's size whole (a
// longer one reads as empty, for its size to refuse), a reload takes the
// file as it changed behind the editor, and a save (over the file however
// it changed) writes exactly the document, which differs from what was
// read only in the header's owner table. How the pages fill from such bytes is the person fuzzer's
// (scenwright_ui): a case here stays at the files, so thousands run a
// second. The window's own answers to the wrong sizes are pinned by the
// window's scripts.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/RandomBytes.h"
#include "fuzz/support/ScenarioPatches.h"
#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/document/ScenarioLayout.h"
#include "scenario/document/TableFills.h"
#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"

namespace {

using fuzz::Finding;
using scenwright::kScenarioFileSize;
using scenwright::ScenarioDocument;
using LoadStatus = ScenarioDocument::LoadStatus;

const s9::Bytes& Sample() {
  static const s9::Bytes sample = scenwright::fixtures::SampleScenario().Bytes();
  return sample;
}
const s9::Bytes& Neutral() {
  static const s9::Bytes neutral = scenwright::fixtures::ScenarioFileBuilder().Bytes();
  return neutral;
}

// Only the header's owner table may differ after a save.
bool SameOutsideOwners(const s9::Bytes& a, const s9::Bytes& b) {
  const std::size_t owners = scenwright::fields::header::kCityOwner.offset;
  const std::size_t end = owners + scenwright::kCityCount;
  return a.size() == b.size() && a.size() >= end && std::memcmp(a.data(), b.data(), owners) == 0 &&
         std::memcmp(a.data() + end, b.data() + end, a.size() - end) == 0;
}

// Whether the file at `path` holds exactly `bytes`, compared in place: a
// read into a fresh buffer would cost more than the rest of the case.
bool FileHolds(const std::string& path, const s9::Bytes& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == bytes.size();
  if (same && !bytes.empty()) {
    void* map = ::mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, fd, 0);
    same = map != MAP_FAILED && std::memcmp(map, bytes.data(), bytes.size()) == 0;
    if (map != MAP_FAILED) ::munmap(map, bytes.size());
  }
  ::close(fd);
  return same;
}

// What a file holds: the first `size` bytes of `bytes`, and zeros after
// them (a file grown by truncation), so that a cut needs no copy.
struct FileBytes {
  const s9::Bytes* bytes;
  std::size_t size;
};

// What the reader must give of `file`: the whole of it, or nothing when it
// is longer than a scenario.
bool ReadAsExpected(const s9::Bytes& read, const FileBytes& file) {
  if (file.size > kScenarioFileSize) return read.empty();
  if (read.size() != file.size) return false;
  const std::size_t kept = std::min(file.size, file.bytes->size());
  return (kept == 0 || std::memcmp(read.data(), file.bytes->data(), kept) == 0) &&
         std::all_of(read.begin() + static_cast<std::ptrdiff_t>(kept), read.end(),
                     [](std::uint8_t b) { return b == 0; });
}
bool ReadAsExpected(const s9::Bytes& read, const s9::Bytes& file) {
  return ReadAsExpected(read, FileBytes{&file, file.size()});
}

// The document and the tables the editor keeps, and buffers of a whole
// file's size, all kept from case to case: a fresh buffer of that size
// costs more than the rest of a case.
struct Editor {
  ScenarioDocument document;
  scenwright::ScenarioTables tables;
  s9::Bytes reread;  // where a read goes before it becomes the document
  s9::Bytes spare;   // the document's old buffer while a load replaces it
  s9::Bytes changed;
  Editor() { scenwright::LoadCatalogueNames(tables); }
  // The tables the save's owner table is made from, as the pages fill them.
  void Fill() {
    scenwright::FillForceIndex(document, tables);
    scenwright::FillCityIndex(document, tables);
  }
  s9::Bytes& Reread() {
    if (reread.capacity() < spare.capacity()) reread.swap(spare);
    return reread;
  }
};

// A save: the owner table from the tables, then exactly the document on disk.
void SaveAndCheck(Editor& editor, const std::string& path, const s9::Bytes& read) {
  ScenarioDocument& document = editor.document;
  editor.Fill();
  scenwright::SyncCityOwners(document, editor.tables);
  if (const auto failure = document.WriteScenarioFile()) Finding("save failed: " + failure->reason);
  if (!SameOutsideOwners(document.Buffer(), read)) Finding("save changed bytes it does not own");
  if (!FileHolds(path, document.Buffer())) Finding("the saved file is not the document");
  if (document.ChangedOnDisk()) Finding("the file just saved counts as changed behind the editor");
}

// Opens `file` as the editor's Open does. A file of a scenario's size is
// read as a reload reads it (into a buffer kept from case to case, the
// same read with the same outcome), any other through the load itself.
void Open(Editor& editor, const std::string& path, const s9::Bytes& file) {
  ScenarioDocument& document = editor.document;
  document.SetOpenedPath(path);
  if (file.size() != kScenarioFileSize) {
    if (document.Buffer().capacity() > editor.spare.capacity())
      editor.spare.swap(document.MutableBuffer());
    if (document.LoadScenarioFile().status != LoadStatus::Loaded)
      Finding("a file that is there did not load");
  } else {
    s9::FileIdentity identity;
    s9::Bytes& into = editor.Reread();
    if (document.ReadScenarioFile(into, &identity).status != LoadStatus::Loaded)
      Finding("a file that is there did not load");
    document.MutableBuffer().swap(into);
    document.NoteRead(identity);
  }
  if (!ReadAsExpected(document.Buffer(), file))
    Finding("the reader gave other bytes than the file of " + std::to_string(file.size()));
}

// `path`: where the file is written and opened.
void OpenAndUse(const std::string& path, const s9::Bytes& file, fuzz::FuzzInput& input) {
  static Editor editor;
  static const s9::Bytes none;
  ScenarioDocument& document = editor.document;
  fuzz::WriteFuzzFile(path, file);
  Open(editor, path, file);
  if (!document.Usable()) return;
  if (document.ChangedOnDisk()) Finding("the file just read counts as changed behind the editor");

  // The file changes behind the editor's back (cut or grown, patched, or
  // removed, or stays), then Reload, or Save over it.
  const std::uint8_t change = input.Byte();
  const bool removed = change % 4 == 3;
  FileBytes now{&file, file.size()};
  if (change % 4 == 1) {
    // Cut or grown by truncation, which fills with zeros.
    now.size = input.Below(kScenarioFileSize + 2);
    if (::truncate(path.c_str(), static_cast<off_t>(now.size)) != 0)
      Finding("cannot cut the fuzz file");
  } else if (change % 4 == 2) {
    editor.changed = file;
    fuzz::PatchScenario(editor.changed, input);
    fuzz::WriteFuzzFile(path, editor.changed);
    now = FileBytes{&editor.changed, editor.changed.size()};
  } else if (removed) {
    fuzz::RemoveFuzzFile(path);
    now = FileBytes{&none, 0};
  }
  // A change of size or a removal always shows; a rewrite of the same size
  // may fall within the file system's clock tick.
  if ((removed || now.size != file.size()) && !document.ChangedOnDisk())
    Finding("a file changed behind the editor does not count as changed");
  // A save writes a new file and fills the tables: three times a reload's
  // cost, so one case in four.
  if ((change & 0x30) == 0x30) {
    SaveAndCheck(editor, path, file);
    return;
  }

  // A reload of the file as it was read is the open again.
  if (change % 4 == 0) return;
  // A reload reads first and takes only a whole scenario.
  s9::FileIdentity identity;
  s9::Bytes& reread = editor.Reread();
  const LoadStatus status = document.ReadScenarioFile(reread, &identity).status;
  if (status != (removed ? LoadStatus::Missing : LoadStatus::Loaded))
    Finding("a reload read a file that is there as missing, or the reverse");
  if (!ReadAsExpected(reread, now)) Finding("a reload read other bytes than the file");
  if (reread.size() == kScenarioFileSize) {
    document.MutableBuffer().swap(reread);
    document.NoteRead(identity);
    if (document.ChangedOnDisk()) Finding("the file just reloaded counts as changed");
  }
}

// The scenario a case starts from, kept from case to case: the same base
// as the last case's (the sample, the neutral scenario or the random bytes
// of one seed) only has its patched bytes put back.
class CaseFile {
 public:
  const s9::Bytes& Raw(s9::ConstByteSpan bytes) {
    file_.assign(bytes.begin(), bytes.end());
    base_ = nullptr;
    random_ = false;
    return file_;
  }
  const s9::Bytes& Random(fuzz::FuzzInput& input) {
    const std::uint64_t seed = fuzz::Seed(input);
    if (random_ && seed_ == seed) {
      for (std::size_t at : touched_) file_[at] = fuzz::RandomByteAt(seed, at);
    } else {
      file_.resize(kScenarioFileSize);
      fuzz::SplitMix random(seed);
      fuzz::FillRandom(file_, 0, kScenarioFileSize, random);
    }
    touched_.clear();
    base_ = nullptr;
    random_ = true;
    seed_ = seed;
    return file_;
  }
  const s9::Bytes& Over(const s9::Bytes& base) {
    if (base_ == &base) {
      for (std::size_t at : touched_) file_[at] = base[at];
    } else {
      file_ = base;
      base_ = &base;
    }
    touched_.clear();
    random_ = false;
    return file_;
  }
  const s9::Bytes& Patch(fuzz::FuzzInput& patches) {
    fuzz::PatchScenario(file_, patches, touched_);
    return file_;
  }

 private:
  s9::Bytes file_;
  // What file_ holds under its patches: `base_`, or when `random_` the
  // bytes of `seed_`.
  const s9::Bytes* base_ = nullptr;
  bool random_ = false;
  std::uint64_t seed_ = 0;
  std::vector<std::size_t> touched_;
};

}  // namespace

// The first byte picks the case: the rest as the whole file (any size, one
// case in four), or patches over the sample, the neutral scenario or wholly
// random bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A document and a file on disk per kind of case: a case mostly finds
  // both as the last case of its kind left them, so that it puts back and
  // patches a few bytes of the one and writes only the pages that differ
  // of the other.
  static CaseFile files[4];
  static const std::array<std::string, 4> paths = [] {
    std::array<std::string, 4> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::string folder = fuzz::FuzzPath("kind-" + std::to_string(i));
      if (::mkdir(folder.c_str(), 0755) != 0) Finding("cannot make " + folder);
      made[i] = folder + "/D_Sce001.s9";
    }
    return made;
  }();
  fuzz::FuzzInput input(data, size);
  const std::uint8_t mode = input.Byte();
  CaseFile& file = files[mode % 4];
  const std::string& path = paths[mode % 4];
  if (mode % 4 == 0) {
    fuzz::FuzzInput none(nullptr, 0);
    OpenAndUse(path, file.Raw(input.Rest()), none);
    return 0;
  }
  if (mode % 4 == 3)
    file.Random(input);
  else
    file.Over(mode % 2 ? Sample() : Neutral());
  fuzz::FuzzInput patches(input.Take(input.Below(512)));
  OpenAndUse(path, file.Patch(patches), input);
  return 0;
}
