// Both file layouts written out by hand, byte by byte, from the layout tables
// (not through the codec or the fixture builder): every byte of the document
// that a record accessor hands out must come from its place in the file, the
// bytes a variant has no room for must keep what the document held, and a
// save must give the same file back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/Bytes.h"
#include "save/document/SaveDocument.h"
#include "save/document/Substitution.h"

namespace savewright {
namespace {

using Span = std::span<const std::uint8_t>;
constexpr long kNotStored = -1;
// A byte the file does not store but the loader fills (compact city bytes 46-49).
constexpr long kFill = -2;

// The plain value the hand-made files give the byte at `position`; no period
// that a record size divides.
std::uint8_t Pattern(std::size_t position) {
  return static_cast<std::uint8_t>(position * 37 + position / 251 * 11 + 5);
}

// One kind of record as the document's accessors hand it out, and where each
// of its bytes comes from: a file (base) or stream (extended) position, or
// kNotStored.
struct Kind {
  const char* name;
  int count;
  std::function<Span(const SaveDocument&, int)> record;
  std::function<long(int record, long byte)> source;
};

std::vector<Kind> DocumentKinds(std::function<long(const char*, int, long)> source) {
  auto kind = [&](const char* name, int count, std::function<Span(const SaveDocument&, int)> get) {
    return Kind{name, count, std::move(get),
                [source, name](int r, long b) { return source(name, r, b); }};
  };
  return {
      kind("header", 1, [](const SaveDocument& d, int) { return d.Header().Bytes(); }),
      kind("head", 13, [](const SaveDocument& d, int s) { return d.Head(s).Bytes(); }),
      kind("area0", 1, [](const SaveDocument& d, int) { return d.Area(SaveArea::Area0); }),
      kind("world", 1, [](const SaveDocument& d, int) { return d.World().Bytes(); }),
      kind("district", 200, [](const SaveDocument& d, int n) { return d.District(n).Bytes(); }),
      kind("city", 50, [](const SaveDocument& d, int n) { return d.City(n).Bytes(); }),
      kind("force", 50, [](const SaveDocument& d, int n) { return d.Force(n).Bytes(); }),
      kind("treasure", 120, [](const SaveDocument& d, int n) { return d.Treasure(n).Bytes(); }),
      kind("officer", 850, [](const SaveDocument& d, int n) { return d.Officer(n).Bytes(); }),
      kind("unit", 850, [](const SaveDocument& d, int n) { return d.Unit(n).Bytes(); }),
      kind("newofficer", 100, [](const SaveDocument& d, int n) { return d.NewOfficer(n).Bytes(); }),
      kind("newtreasure", 20,
           [](const SaveDocument& d, int n) { return d.NewTreasure(n).Bytes(); }),
      kind("area10", 1, [](const SaveDocument& d, int) { return d.Area(SaveArea::Area10); }),
      kind("training", 1, [](const SaveDocument& d, int) { return d.Training().Bytes(); }),
      kind("area12", 1, [](const SaveDocument& d, int) { return d.Area(SaveArea::Area12); }),
  };
}

// Every byte the accessors give, in a fixed order, for comparing documents.
std::vector<std::uint8_t> Snapshot(const SaveDocument& document, const std::vector<Kind>& kinds) {
  std::vector<std::uint8_t> all;
  for (const Kind& k : kinds)
    for (int r = 0; r < k.count; ++r) {
      const Span bytes = k.record(document, r);
      all.insert(all.end(), bytes.begin(), bytes.end());
    }
  return all;
}

// Checks every byte: `expected` gives the value of a stored byte; a byte that
// is not stored must still hold what `before` had, a filled one the decoded
// fill. Returns the mismatches.
int CountMismatches(const SaveDocument& document, const std::vector<Kind>& kinds,
                    const std::vector<std::uint8_t>& before,
                    const std::function<std::uint8_t(const char*, long)>& expected) {
  int mismatches = 0;
  std::size_t at = 0;
  for (const Kind& k : kinds)
    for (int r = 0; r < k.count; ++r) {
      const Span bytes = k.record(document, r);
      for (long b = 0; b < static_cast<long>(bytes.size()); ++b, ++at) {
        const long from = k.source(r, b);
        const std::uint8_t want = from == kNotStored ? before[at]
                                  : from == kFill    ? kDecodeTable[0x9E]
                                                     : expected(k.name, from);
        if (bytes[b] != want && ++mismatches <= 5)
          ADD_FAILURE() << k.name << " " << r << " byte " << b << " is " << int(bytes[b])
                        << ", expected " << int(want);
      }
    }
  return mismatches;
}

// -- The base layout ----------------------------------------------------------

long BaseSource(const char* kind, int r, long b) {
  const std::string_view k = kind;
  if (k == "header") return b;
  if (k == "head") {
    constexpr long kHeads[13] = {-1,      132,     218,     9'826, 12'934, 17'542, 18'750,
                                 108'358, 141'966, 159'774, -1,    -1,     -1};
    return kHeads[r] < 0 ? kNotStored : kHeads[r] + b;
  }
  if (k == "world") {
    if (b < 27) return 140 + b;
    if (b < 31) return kNotStored;
    return 167 + (b - 31);  // bytes 31, 32 and 33-81 follow each other
  }
  if (k == "district") return 226 + 48L * r + b;
  if (k == "city") {
    if (b >= 46 && b < 50) return kNotStored;
    return 9'834 + 62L * r + (b < 46 ? b : b - 4);
  }
  if (k == "force") return 12'942 + 92L * r + b;
  if (k == "treasure") return 17'550 + 10L * r + b;
  if (k == "officer") return r < 800 ? 18'758 + 112L * r + b : kNotStored;
  if (k == "unit") {
    if (r >= 800 || b == 28 || b == 29) return kNotStored;
    return 108'366 + 42L * r + (b < 28 ? b : b - 2);
  }
  if (k == "newofficer") return 141'974 + 178L * r + b;
  if (k == "newtreasure") return 159'782 + 118L * r + b;
  return kNotStored;  // area 0, area 10, training, area 12
}

s9::Bytes HandMadeBaseFile() {
  s9::Bytes file(162'142);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = Pattern(i);
  return file;
}

// -- The extended layout ------------------------------------------------------

// Section lengths that cut through records, one section empty and one a byte
// long; the last takes the rest of the 204,874-byte stream.
std::vector<std::uint32_t> HandMadeSectionLengths() {
  std::vector<std::uint32_t> lengths = {1'000,  0,      30'000, 7,     50'000, 20'000,
                                        10'000, 40'000, 33'000, 5'000, 2'000,  1};
  std::uint32_t sum = 0;
  for (std::uint32_t n : lengths) sum += n;
  lengths.push_back(204'874 - sum);
  return lengths;
}

struct ExtendedFile {
  s9::Bytes bytes;
  std::vector<std::size_t> streamToFile;  // file offset of each stream byte
};

// The stream's plain bytes are Pattern(stream offset); the file stores them
// substituted, except units 800-849, which the file keeps in stored form (so
// there Pattern is the stored byte itself).
ExtendedFile HandMadeExtendedFile(std::uint8_t revision) {
  const long c = revision == 152 ? 14'006 : 13'806;
  const std::size_t keptBegin = c + 101'000 + 44 * 800, keptEnd = c + 138'400;
  ExtendedFile f;
  f.bytes.resize(132);
  for (std::size_t i = 0; i < 132; ++i) f.bytes[i] = Pattern(i + 7);
  f.bytes[21] = revision;
  std::size_t x = 0;
  const std::vector<std::uint32_t> lengths = HandMadeSectionLengths();
  for (int s = 0; s < 13; ++s) {
    const std::size_t head = f.bytes.size();
    f.bytes.resize(head + 8);
    s9::WriteU32(f.bytes, head, 0x5EC7'0000u + s);
    s9::WriteU32(f.bytes, head + 4, lengths[s]);
    for (std::uint32_t i = 0; i < lengths[s]; ++i, ++x) {
      f.streamToFile.push_back(f.bytes.size());
      const bool kept = x >= keptBegin && x < keptEnd;
      f.bytes.push_back(kept ? Pattern(x) : kEncodeTable[Pattern(x)]);
    }
  }
  return f;
}

// File offsets of the 13 heads of a hand-made extended file.
std::vector<std::size_t> HeadOffsets() {
  std::vector<std::size_t> offsets;
  std::size_t at = 132;
  for (std::uint32_t length : HandMadeSectionLengths()) {
    offsets.push_back(at);
    at += 8 + length;
  }
  return offsets;
}

// Positions in the stream; header and heads in the file.
std::function<long(const char*, int, long)> ExtendedSource(bool fullCities) {
  return [fullCities](const char* kind, int r, long b) -> long {
    const std::string_view k = kind;
    // Header and heads: file offsets, as they are never substituted.
    if (k == "header") return b;
    if (k == "head") return static_cast<long>(HeadOffsets()[r]) + b;
    const long c = fullCities ? 14'006 : 13'806;
    if (k == "area0") return b;
    if (k == "world") return 1'024 + b;
    if (k == "district") return 1'106 + 48L * r + b;
    if (k == "city") {
      if (fullCities) return 10'706 + 66L * r + b;
      if (b >= 46 && b < 50) return kFill;
      return 10'706 + 62L * r + (b < 46 ? b : b - 4);
    }
    if (k == "force") return c + 92L * r + b;
    if (k == "treasure") return c + 4'600 + 10L * r + b;
    if (k == "officer") return c + 5'800 + 112L * r + b;
    if (k == "unit") return c + 101'000 + 44L * r + b;
    if (k == "newofficer") return c + 138'400 + 178L * r + b;
    if (k == "newtreasure") return c + 156'200 + 118L * r + b;
    if (k == "training") return c + 158'560 + b;
    if (k == "area12") {
      const long size = fullCities ? 24'708 : 24'908;
      return b < size ? c + 166'160 + b : kNotStored;
    }
    return kNotStored;  // area 10
  };
}

// A document that already holds an extended save whose every plain byte is
// 0x5A, so that bytes a later load must not touch have a value to keep.
void LoadEarlierSave(SaveDocument& document) {
  ExtendedFile earlier = HandMadeExtendedFile(152);
  for (std::size_t at : earlier.streamToFile) earlier.bytes[at] = kEncodeTable[0x5A];
  ASSERT_TRUE(document.LoadFromBytes(earlier.bytes, "earlier"));
}

TEST(SaveLayout, BaseFilePutsEveryPieceWhereTheRecordsAreRead) {
  const s9::Bytes file = HandMadeBaseFile();
  SaveDocument document;
  LoadEarlierSave(document);
  const std::vector<Kind> kinds = DocumentKinds(BaseSource);
  const std::vector<std::uint8_t> before = Snapshot(document, kinds);

  ASSERT_TRUE(document.LoadFromBytes(file, "base"));
  EXPECT_EQ(document.Variant(), SaveVariant::Base);
  EXPECT_EQ(
      CountMismatches(document, kinds, before, [&](const char*, long at) { return file[at]; }), 0);
  EXPECT_EQ(document.SaveToBytes(), file);

  // Edits reach their file offsets; bytes the base layout lacks are not written.
  document.World().SetAllianceTerm(0xC1);
  document.City(3).Bytes()[50] = 0xC2;
  document.City(3).Bytes()[47] = 0xC3;
  document.Unit(5).Bytes()[30] = 0xC4;
  document.Unit(5).Bytes()[28] = 0xC5;
  document.Officer(820).Bytes()[0] = 0xC6;
  s9::Bytes expected = file;
  expected[167] = 0xC1;
  expected[9'834 + 62 * 3 + 46] = 0xC2;
  expected[108'366 + 42 * 5 + 28] = 0xC4;
  EXPECT_EQ(document.SaveToBytes(), expected);
}

TEST(SaveLayout, ExtendedStreamPutsEveryAreaWhereTheRecordsAreRead) {
  for (std::uint8_t revision : {152, 151}) {
    SCOPED_TRACE(int(revision));
    const bool full = revision == 152;
    const ExtendedFile file = HandMadeExtendedFile(revision);
    ASSERT_EQ(file.bytes.size(), 205'110u);
    SaveDocument document;
    LoadEarlierSave(document);
    const std::vector<Kind> kinds = DocumentKinds(ExtendedSource(full));
    const std::vector<std::uint8_t> before = Snapshot(document, kinds);

    ASSERT_TRUE(document.LoadFromBytes(file.bytes, "extended"));
    EXPECT_EQ(document.Variant(), SaveVariant::Extended);
    const auto fromFile = [&](const char* kind, long at) {
      const std::string_view k = kind;
      return k == "header" || k == "head" ? file.bytes[at] : Pattern(std::size_t(at));
    };
    EXPECT_EQ(CountMismatches(document, kinds, before, fromFile), 0);
    EXPECT_EQ(document.SaveToBytes(), file.bytes);

    // Edits come back substituted at their stream offsets, units 800-849 as
    // they are, and city bytes 46-49 of compact records not at all.
    const std::size_t c = full ? 14'006 : 13'806;
    document.Officer(849).Bytes()[0] = 0x42;
    document.Unit(805).Bytes()[3] = 0x43;
    document.Unit(799).Bytes()[43] = 0x44;
    document.City(49).Bytes()[47] = 0x45;
    document.City(49).Bytes()[50] = 0x46;
    s9::Bytes expected = file.bytes;
    expected[file.streamToFile[c + 5'800 + 112 * 849]] = kEncodeTable[0x42];
    expected[file.streamToFile[c + 101'000 + 44 * 805 + 3]] = 0x43;
    expected[file.streamToFile[c + 101'000 + 44 * 799 + 43]] = kEncodeTable[0x44];
    if (full) expected[file.streamToFile[10'706 + 66 * 49 + 47]] = kEncodeTable[0x45];
    expected[file.streamToFile[10'706 + (full ? 66 * 49 + 50 : 62 * 49 + 46)]] = kEncodeTable[0x46];
    EXPECT_EQ(document.SaveToBytes(), expected);
  }
}

}  // namespace
}  // namespace savewright
