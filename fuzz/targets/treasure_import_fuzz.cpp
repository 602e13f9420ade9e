// New-treasure files of any bytes: the import takes exactly the whole
// records the file holds into treasures 100-119 and their texts, touches
// nothing else, and exporting gives the imported records back.
#include <algorithm>
#include <cstdint>

#include "fuzz/support/FuzzFiles.h"
#include "save/document/SaveDocument.h"
#include "save/pages/treasures/NewTreasureFile.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace {

using fuzz::Finding;
using savewright::SaveArea;
using savewright::SaveDocument;

// File record r goes to treasure 100 + r and to new-treasure text r, so the checks below use this
// base to pair the two areas.
constexpr int kFirstNewTreasure = 100;
constexpr std::size_t kSignature = 4;

// Built once and only read afterwards: it is the state every check compares with and the source
// the document is put back from.
const SaveDocument& Before() {
  static const SaveDocument before = [] {
    savewright::fixtures::SaveFileBuilder builder(savewright::SaveVariant::Extended);
    // Each treasure gets its own value, so a record written to the wrong slot shows up. The n + 1
    // keeps treasure 0 from being all zeros, and the largest value, for n = 119, is 0x78F169E0,
    // which still fits in four bytes.
    for (int n = 0; n < 120; ++n) builder.Set(SaveArea::Treasures, n, 0, 4, 0x01020304u * (n + 1));
    for (int n = 0; n < 20; ++n)
      builder.SetBytes(SaveArea::NewTreasures, n, 0, std::string(118, static_cast<char>(0x41 + n)));
    SaveDocument document;
    if (!document.LoadFromBytes(builder.Build(), "before")) Finding("the fixture save is refused");
    return document;
  }();
  return before;
}

// The four-iterator form of std::equal also compares the lengths, so areas of different sizes
// count as different.
bool SameArea(const SaveDocument& a, const SaveDocument& b, SaveArea area) {
  const auto x = a.Area(area), y = b.Area(area);
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const s9::ConstByteSpan file(data, size);
  const std::string path = fuzz::FuzzPath("D_TItem.s9");
  fuzz::WriteFuzzFile(path, file);
  const auto read = savewright::ReadNewTreasureFile(path);
  // A longer file is expected to be cut to this size, and an empty one to give a result that is
  // present but holds no bytes.
  const std::size_t kept = std::min(size, savewright::kNewTreasureFileSize);
  if (!read || read->size() != kept || !std::equal(read->begin(), read->end(), data))
    Finding("the file read is not its first 2,524 bytes");

  // Kept from case to case: each case ends with the document as Before()
  // again (the checks below see every other area unchanged).
  static SaveDocument document = Before();
  const int imported = savewright::ImportNewTreasures(document, *read);
  // The division drops a partial last record. The guard comes first because the subtraction is
  // unsigned: with 3 bytes kept, 3 - 4 would wrap to a huge number and the minimum would then
  // expect a full set of records. The signature's content plays no part in the count.
  const int whole = kept < kSignature
                        ? 0
                        : static_cast<int>(std::min<std::size_t>(
                              savewright::kNewTreasureFileRecords,
                              (kept - kSignature) / savewright::kNewTreasureFileRecordSize));
  if (imported != whole)
    Finding("imported " + std::to_string(imported) + " of " + std::to_string(whole) +
            " whole records");

  for (SaveArea area :
       {SaveArea::Header, SaveArea::Area0, SaveArea::World, SaveArea::Districts, SaveArea::Cities,
        SaveArea::Forces, SaveArea::Officers, SaveArea::Units, SaveArea::NewOfficers,
        SaveArea::Area10, SaveArea::Training, SaveArea::Area12})
    if (!SameArea(document, Before(), area)) Finding("the import changed another area");
  // With 3 records imported, treasures 100 to 102 may change except in bytes 4 and 5, while 0 to
  // 99 and 103 to 119 must match byte for byte.
  for (int n = 0; n < 120; ++n) {
    const auto now = document.Record(SaveArea::Treasures, n);
    const auto was = Before().Record(SaveArea::Treasures, n);
    const bool untouched = n < kFirstNewTreasure || n >= kFirstNewTreasure + imported;
    if (untouched ? !std::equal(now.begin(), now.end(), was.begin())
                  : now[4] != was[4] || now[5] != was[5])
      Finding("treasure " + std::to_string(n) + " has bytes the import does not own changed");
  }
  // The same rule for the texts: an imported record must keep its byte 29, and a record from
  // `imported` on must keep everything.
  for (int n = 0; n < 20; ++n) {
    const auto now = document.Record(SaveArea::NewTreasures, n);
    const auto was = Before().Record(SaveArea::NewTreasures, n);
    if (n >= imported ? !std::equal(now.begin(), now.end(), was.begin()) : now[29] != was[29])
      Finding("new treasure " + std::to_string(n) + " has bytes the import does not own changed");
  }

  // What was imported exports as it came, the kind and ability in their four bits.
  const s9::Bytes exported = savewright::ExportNewTreasures(document);
  // The export has its full size and the fixed signature however few records came in, even when
  // the input began with other bytes.
  if (exported.size() != savewright::kNewTreasureFileSize ||
      !std::equal(exported.begin(), exported.begin() + kSignature,
                  savewright::kNewTreasureFileSignature))
    Finding("the export is not a new-treasure file");
  // Only imported records are compared, since the later ones export what the fixture put there.
  for (int r = 0; r < imported; ++r) {
    const std::size_t at = kSignature + savewright::kNewTreasureFileRecordSize * r;
    for (std::size_t i = 0; i < savewright::kNewTreasureFileRecordSize; ++i) {
      const std::uint8_t in = (*read)[at + i];
      // Bytes 4 and 6 lose their high half on the way through the document: 0xA7 comes back as
      // 0x07.
      const std::uint8_t expected = i == 4 || i == 6 ? in & 0x0F : in;
      if (exported[at + i] != expected)
        Finding("record " + std::to_string(r) + " byte " + std::to_string(i) +
                " does not export as imported");
    }
  }
  // These are the two areas an import may write. Without this step, a case importing 5 records
  // followed by one importing 2 would report treasures 102 to 104 as wrongly changed.
  for (SaveArea area : {SaveArea::Treasures, SaveArea::NewTreasures}) {
    const auto was = Before().Area(area);
    std::copy(was.begin(), was.end(), document.Area(area).begin());
  }
  return 0;
}
