/*
 * Tests how a save document is loaded from bytes or from disk, edited through its records and
 * saved again, for both file variants. Base files hold plain records at fixed file offsets;
 * extended files hold sections whose contents join into one stream, with bytes stored through a
 * substitution table. Helpers make random files with valid section lengths and turn a stream
 * offset into a file offset, so that single bytes can be planted and read back through the
 * records. Other tests cover refused files, failed saves, the two tables and the bounds of records
 * and fields.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <random>

#include "common/FileIo.h"
#include "save/document/SaveCodec.h"
#include "save/document/SaveDocument.h"
#include "save/document/Substitution.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

namespace fs = std::filesystem;
using fixtures::BlankSaveFile;
using fixtures::SaveFileBuilder;

// Gives each test a folder of its own under the temporary directory. The process id and the test's
// name are part of the folder's name, so tests run side by side do not write over each other's
// files.
class SaveCodec : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("save-codec-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const s9::Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    EXPECT_FALSE(s9::WriteFileSafely(path, bytes).has_value());
    return path;
  }
  s9::Bytes Read(const std::string& path) { return s9::ReadWholeFile(path).value(); }

  fs::path dir_;
};

// Random bytes of a file of the variant; an extended file gets 13 random
// section lengths that add up to the stream.
s9::Bytes RandomSaveFile(SaveVariant variant, std::uint8_t revision, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  if (variant == SaveVariant::Base) {
    s9::Bytes file(kBaseFileSize);
    for (auto& b : file) b = static_cast<std::uint8_t>(byte(random));
    file[21] = revision;
    return file;
  }
  std::vector<std::uint32_t> cuts = {0, static_cast<std::uint32_t>(kStreamSize)};
  std::uniform_int_distribution<std::uint32_t> cut(0, kStreamSize);
  // Twelve random cuts and the two ends, once sorted, bound 13 sections. Each length is the gap
  // between neighbours, so the sum is the whole stream whatever the cuts: 0, 10, 10, 25 would give
  // lengths 10, 0 and 15. Equal cuts make an empty section, which is valid.
  for (int i = 0; i < kSectionCount - 1; ++i) cuts.push_back(cut(random));
  std::sort(cuts.begin(), cuts.end());
  s9::Bytes file(kHeaderSize);
  for (auto& b : file) b = static_cast<std::uint8_t>(byte(random));
  // Byte 21 is the revision, which decides how wide a stored city record is, so it is set after
  // the random fill.
  file[21] = revision;
  for (int s = 0; s < kSectionCount; ++s) {
    const std::size_t at = file.size();
    file.resize(at + kSectionHeadSize + (cuts[s + 1] - cuts[s]));
    for (std::size_t i = at; i < file.size(); ++i)
      file[i] = static_cast<std::uint8_t>(byte(random));
    // The length goes in last, as the random fill covers the section's head too.
    s9::WriteU32(file, at + 4, cuts[s + 1] - cuts[s]);
  }
  return file;
}

// The file offset of stream offset `x` in an extended file.
std::size_t StreamToFile(const s9::Bytes& file, std::size_t x) {
  // Walks the heads by the lengths written in the file, so it must be called while those are still
  // right. Empty sections are passed over: with lengths 10, 0 and 15, offset 12 is byte 2 of the
  // third section. An offset at or past the stream's end throws.
  std::size_t at = kHeaderSize, streamAt = 0;
  for (int s = 0; s < kSectionCount; ++s) {
    const std::size_t length = s9::ReadU32(file, at + 4);
    if (x < streamAt + length) return at + kSectionHeadSize + (x - streamAt);
    streamAt += length;
    at += kSectionHeadSize + length;
  }
  throw std::out_of_range("beyond the stream");
}

TEST_F(SaveCodec, RefusesEveryOtherSizeAndKeepsTheDocument) {
  SaveDocument document;
  SaveFileBuilder builder(SaveVariant::Extended);
  builder.Document().Officer(3).SetWar(77);
  const std::string good = Write("good.S9", builder.Build());
  ASSERT_TRUE(document.Load(good));
  const s9::Bytes before = document.SaveToBytes();

  for (std::size_t size : {162'141u, 162'143u, 205'109u, 205'111u, 0u}) {
    SCOPED_TRACE(size);
    const std::string bad = Write("bad.S9", s9::Bytes(size, 0));
    EXPECT_FALSE(document.Load(bad));
    EXPECT_TRUE(document.IsLoaded());
    EXPECT_EQ(document.Variant(), SaveVariant::Extended);
    EXPECT_EQ(document.Path(), good);
    EXPECT_EQ(document.Officer(3).War(), 77);
    EXPECT_EQ(document.SaveToBytes(), before);
  }
  EXPECT_FALSE(document.Load((dir_ / "missing.S9").string()));
  EXPECT_EQ(document.Path(), good);
}

TEST_F(SaveCodec, RefusesSectionLengthsThatDoNotFillTheStream) {
  SaveDocument document;
  s9::Bytes file = BlankSaveFile(SaveVariant::Extended);
  // Head 12 claims one byte more than the file holds; then one byte less.
  const std::size_t head12 = StreamToFile(file, kStreamSize - 24'708) - kSectionHeadSize;
  EXPECT_EQ(SaveFileFault(file), std::nullopt);
  s9::WriteU32(file, head12 + 4, 24'709);
  EXPECT_FALSE(document.LoadFromBytes(file, "long"));
  EXPECT_EQ(SaveFileFault(file), "section 12 claims 24709 bytes, but only 24708 are left");
  s9::WriteU32(file, head12 + 4, 24'707);
  EXPECT_FALSE(document.LoadFromBytes(file, "short"));
  EXPECT_EQ(SaveFileFault(file), "the section lengths add up to 204873 bytes, not 204874");
  // A length that would wrap a 32-bit sum.
  s9::WriteU32(file, head12 + 4, 0xFFFF'FFFF);
  EXPECT_FALSE(document.LoadFromBytes(file, "huge"));
  // The earlier sections hold 180,166 bytes, and adding 4,294,967,295 in 32 bits would give
  // 180,165. Comparing the length with what is left avoids the wrap.
  EXPECT_EQ(SaveFileFault(file), "section 12 claims 4294967295 bytes, but only 24708 are left");
  EXPECT_FALSE(document.IsLoaded());
  EXPECT_EQ(SaveFileFault(s9::Bytes(7)), "a save file is 162142 or 205110 bytes long, not 7");
  EXPECT_EQ(SaveFileFault(BlankSaveFile(SaveVariant::Base)), std::nullopt);
}

TEST_F(SaveCodec, RandomFilesComeBackByteForByte) {
  std::mt19937 random(9);
  const std::pair<SaveVariant, std::uint8_t> cases[] = {
      {SaveVariant::Base, 152},     {SaveVariant::Base, 151},     {SaveVariant::Extended, 152},
      {SaveVariant::Extended, 151}, {SaveVariant::Extended, 152}, {SaveVariant::Extended, 0},
  };
  // One buffer for every case, holding the last case's bytes (or, at
  // first, more than any file): the encode into it must replace them all.
  s9::Bytes reused(kExtendedFileSize + 7, 0xEE);
  for (auto [variant, revision] : cases) {
    SCOPED_TRACE(static_cast<int>(revision));
    const s9::Bytes file = RandomSaveFile(variant, revision, random);
    SaveDocument document;
    ASSERT_TRUE(document.LoadFromBytes(file, "x"));
    EXPECT_EQ(document.Variant(), variant);
    // Heads and bytes without a named field are random too, so what the document does not
    // interpret must still be kept.
    EXPECT_EQ(document.SaveToBytes(), file);
    document.SaveToBytes(reused);
    EXPECT_EQ(reused, file);
  }
  // And once through the disk, into a file that already exists.
  const s9::Bytes file = RandomSaveFile(SaveVariant::Extended, 151, random);
  const std::string path = Write("D_Sav01.S9", file);
  SaveDocument document;
  ASSERT_TRUE(document.Load(path));
  const std::string copy = Write("copy.S9", s9::Bytes(10, 1));
  EXPECT_FALSE(document.Save(copy).has_value());
  EXPECT_EQ(Read(copy), file);
}

TEST_F(SaveCodec, BaseFieldsSitAtTheirFileOffsets) {
  s9::Bytes file(kBaseFileSize, 0);
  file[21] = 7;
  // The base file leaves out four bytes of the world record: offset 166 is record byte 26, but 167
  // is already byte 31. From there on, a record byte lies at 140 + its number - 4.
  file[140 + 26] = 0x11;                 // world state byte 26
  file[167] = 0x2A;                      // world state byte 31
  file[169] = 0x33;                      // world state byte 33
  file[226 + 48 * 5 + 41] = 4;           // district 5 owner
  file[9834 + 62 * 1 + 45] = 0x45;       // city 1 byte 45
  // City records take 62 bytes in the file, with four left out before the owner: record byte 59 is
  // at 55, while byte 45 has not moved.
  file[9834 + 62 * 1 + 55] = 9;          // city 1 owner (record byte 59)
  file[12942 + 92 * 2 + 4] = 0x64;       // force 2 money
  file[17550 + 10 * 3 + 9] = 15;         // treasure 3 place
  file[18758 + 112 * 799 + 46] = 99;     // officer 799 war
  file[108366 + 42 * 2 + 27] = 0x27;     // unit 2 byte 27
  file[108366 + 42 * 2 + 38] = 12;       // unit 2 owner (record byte 40)
  file[141974 + 178 * 4 + 0] = 0xB1;     // new officer 4 surname
  // 159,782 + 118 * 19 + 117 = 162,141, the very last byte of a base file.
  file[159782 + 118 * 19 + 117] = 0x5A;  // new treasure 19 last byte

  SaveDocument document;
  ASSERT_TRUE(document.LoadFromBytes(file, "base"));
  EXPECT_EQ(document.Revision(), 7);
  EXPECT_EQ(document.OfficerCount(), 800);
  EXPECT_FALSE(document.HasTraining());
  EXPECT_EQ(document.World().Bytes()[26], 0x11);
  EXPECT_EQ(document.World().AllianceTerm(), 0x2A);
  EXPECT_EQ(document.World().Bytes()[33], 0x33);
  EXPECT_EQ(document.District(5).Owner(), 4);
  EXPECT_EQ(document.City(1).Bytes()[45], 0x45);
  EXPECT_EQ(document.City(1).Owner(), 9);
  EXPECT_EQ(document.Force(2).Money(), 0x64u);
  EXPECT_EQ(document.Treasure(3).Place(), 15);
  EXPECT_EQ(document.Officer(799).War(), 99);
  EXPECT_EQ(document.Unit(2).Bytes()[27], 0x27);
  EXPECT_EQ(document.Unit(2).Owner(), 12);
  EXPECT_EQ(document.NewOfficer(4).Bytes()[0], 0xB1);
  EXPECT_EQ(document.NewTreasure(19).Bytes()[117], 0x5A);
}

TEST_F(SaveCodec, ExtendedStreamIsCutAtFixedOffsetsWhateverTheSections) {
  std::mt19937 random(3);
  for (std::uint8_t revision : {152, 151}) {
    SCOPED_TRACE(static_cast<int>(revision));
    const bool full = revision == 152;
    // Revision 152 stores 66 bytes a city, 151 stores 62. With 50 cities from offset 10,706, the
    // forces start at 10,706 + 3,300 = 14,006 or 10,706 + 3,100 = 13,806, and the later offsets
    // count from there.
    const std::size_t c = full ? 14'006 : 13'806;
    s9::Bytes file = RandomSaveFile(SaveVariant::Extended, revision, random);
    const auto put = [&](std::size_t streamOffset, std::uint8_t plain) {
      file[StreamToFile(file, streamOffset)] = kEncodeTable[plain];
    };
    put(1'024 + 31, 0x2A);                                    // world state byte 31
    put(1'106 + 48 * 136 + 41, 5);                            // district 136 owner
    put(10'706 + (full ? 66 * 2 + 59 : 62 * 2 + 55), 8);      // city 2 owner
    put(c + 92 * 49 + 30, 44);                                // force 49 colour
    put(c + 5'800 + 112 * 849 + 49, 88);                      // officer 849 leadership
    put(c + 101'000 + 44 * 799 + 43, 21);                     // unit 799 ships
    // Written without the encode table: this unit's bytes stay in stored form, unlike those of
    // unit 799 above, so 0x77 must come back as it is.
    file[StreamToFile(file, c + 101'000 + 44 * 805)] = 0x77;  // unit 805, stored form
    put(c + 158'560 + 176 * 7 + 125, 95);                     // training slot 7
    put(c + 166'160, 0x12);                                   // area 12 byte 0

    SaveDocument document;
    ASSERT_TRUE(document.LoadFromBytes(file, "ext"));
    EXPECT_EQ(document.OfficerCount(), 850);
    EXPECT_TRUE(document.HasTraining());
    EXPECT_EQ(document.World().AllianceTerm(), 0x2A);
    EXPECT_EQ(document.District(136).Owner(), 5);
    EXPECT_EQ(document.City(2).Owner(), 8);
    EXPECT_EQ(document.Force(49).Colour(), 44);
    EXPECT_EQ(document.Officer(849).Leadership(), 88);
    EXPECT_EQ(document.Unit(799).Ships(), 21);
    EXPECT_EQ(document.Unit(805).Bytes()[0], 0x77);  // never decoded
    EXPECT_EQ(document.Training().Slot(7).MaxLeadership(), 95);
    EXPECT_EQ(document.Area(SaveArea::Area12)[0], 0x12);
    EXPECT_EQ(document.SaveToBytes(), file);
  }
}

TEST_F(SaveCodec, CompactExtendedCitiesHoldTheFillAndDropItsEdits) {
  SaveFileBuilder builder(SaveVariant::Extended, 151);
  builder.Document().City(10).SetHarvest(500);
  builder.Document().City(10).SetStateCode(6);
  const s9::Bytes file = builder.Build();

  SaveDocument document;
  ASSERT_TRUE(document.LoadFromBytes(file, "compact"));
  // Multiplying by 0x101 puts the decoded fill byte in both halves of the 16-bit field; 0x12 would
  // give 0x1212. The fill decodes to 0, so both fields read 0.
  const std::uint16_t fill = kDecodeTable[kStoredFill] * 0x101;
  for (int city : {0, 10, 49}) {
    EXPECT_EQ(document.City(city).MaxIncome(), fill);
    EXPECT_EQ(document.City(city).MaxHarvest(), fill);
  }
  EXPECT_EQ(document.City(10).Harvest(), 500);
  EXPECT_EQ(document.City(10).StateCode(), 6);

  // Revision 151 has no room for these two fields, so setting them is accepted but lost in the
  // save.
  document.City(10).SetMaxIncome(1234);
  document.City(10).SetMaxHarvest(4321);
  EXPECT_EQ(document.SaveToBytes(), file);

  // With revision 152 the same fields are stored.
  SaveFileBuilder full(SaveVariant::Extended, 152);
  full.Document().City(10).SetMaxIncome(1234);
  SaveDocument reread;
  ASSERT_TRUE(reread.LoadFromBytes(full.Build(), "full"));
  EXPECT_EQ(reread.City(10).MaxIncome(), 1234);
}

TEST_F(SaveCodec, BaseLoadAfterExtendedHasNoTrainingAndSavesABaseFile) {
  std::mt19937 random(5);
  SaveDocument document;
  ASSERT_TRUE(document.LoadFromBytes(RandomSaveFile(SaveVariant::Extended, 152, random), "e"));
  // Read before the base load, to show below that the load leaves old records beyond its own
  // count. Loops over officers must stop at OfficerCount(), or they meet leftovers of the previous
  // file.
  const std::uint8_t officer820 = document.Officer(820).War();
  const s9::Bytes base = RandomSaveFile(SaveVariant::Base, 152, random);
  const std::string path = Write("base.S9", base);
  ASSERT_TRUE(document.Load(path));
  EXPECT_EQ(document.Variant(), SaveVariant::Base);
  EXPECT_FALSE(document.HasTraining());
  EXPECT_EQ(document.OfficerCount(), 800);
  EXPECT_EQ(document.Officer(820).War(), officer820);  // the base file has no place for it
  const std::string out = (dir_ / "out.S9").string();
  EXPECT_FALSE(document.Save(out).has_value());
  EXPECT_EQ(fs::file_size(out), kBaseFileSize);
  EXPECT_EQ(Read(out), base);
}

TEST_F(SaveCodec, SavingLeavesTheDocumentAndReportsFailures) {
  SaveFileBuilder builder(SaveVariant::Extended);
  builder.Document().Officer(0).SetWar(50);
  SaveDocument document;
  ASSERT_TRUE(document.LoadFromBytes(builder.Build(), "x"));
  const s9::Bytes area = [&] {
    auto a = document.Area(SaveArea::Officers);
    return s9::Bytes(a.begin(), a.end());
  }();
  const auto failure = document.Save((dir_ / "no-such-folder" / "D_Sav.S9").string());
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->reason.empty());
  const auto officers = document.Area(SaveArea::Officers);
  EXPECT_TRUE(std::equal(officers.begin(), officers.end(), area.begin()));

  // Heads edited so that their lengths no longer fill the stream cannot be saved.
  document.Head(12).SetLength(document.Head(12).Length() + 1);
  // An empty result means the encode failed. The overload that fills a buffer empties it too, so
  // the caller cannot take old bytes for a new file, and Save reports a failure without creating
  // one.
  EXPECT_TRUE(document.SaveToBytes().empty());
  s9::Bytes reused(kExtendedFileSize, 1);
  document.SaveToBytes(reused);
  EXPECT_TRUE(reused.empty());
  EXPECT_TRUE(document.Save((dir_ / "bad.S9").string()).has_value());
  EXPECT_FALSE(fs::exists(dir_ / "bad.S9"));

  SaveDocument empty;
  EXPECT_TRUE(empty.Save((dir_ / "empty.S9").string()).has_value());
}

TEST(Substitution, TablesUndoEachOtherAndZeroTheFill) {
  // All 256 values come back, which is possible only if no two stored bytes decode alike.
  for (int b = 0; b < 256; ++b) EXPECT_EQ(kEncodeTable[kDecodeTable[b]], b);
  EXPECT_EQ(kDecodeTable[kStoredFill], 0);
  std::uint8_t bytes[3] = {0x9E, 0x00, 0xFF};
  EXPECT_EQ(Decode(bytes, 3), 3u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(Encode(bytes, 3), 3u);
  EXPECT_EQ(bytes[0], 0x9E);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0xFF);
}

TEST(SaveRecords, FieldsKeepTheirNeighboursAndStayInTheirRecord) {
  SaveDocument document;
  // No file is loaded: a fresh document already has zeroed records that can be read and written.
  SaveOfficer officer = document.Officer(5);
  officer.SetWound(15);
  officer.SetPersonality(2);
  // Wound and personality share byte 4: 15 in the high half and 2 in the low half make 0xF2.
  EXPECT_EQ(officer.Bytes()[4], 0xF2);
  officer.SetWar(300);  // stored in the field's width
  // A value too large for the byte is cut, not clamped: 300 - 256 = 44.
  EXPECT_EQ(officer.War(), 44);
  officer.Bytes()[109] = 0x80;  // bit 31 of the tactic word
  officer.Bytes()[110] = 1;
  // The tactic word starts at byte 106, so its bit 31 is the top bit of byte 109. The setter keeps
  // that bit and the getter hides it, while byte 110, which carries on from bit 32, is replaced.
  officer.SetTactics(0x0000'0005);
  EXPECT_EQ(officer.Tactics(), 5u);
  EXPECT_TRUE(officer.Tactic(2));
  EXPECT_EQ(officer.Bytes()[109], 0x80);
  EXPECT_EQ(officer.Bytes()[110], 0);
  // Loyalty 49 sits in byte 105, the last before the tactic word, so an unchecked index of 50
  // would write into the tactics.
  officer.SetLoyalty(49, 200);
  EXPECT_EQ(officer.Bytes()[105], 200);
  EXPECT_THROW(officer.SetLoyalty(50, 1), std::out_of_range);
  EXPECT_EQ(document.Officer(6).Bytes()[0], 0);  // the next record is untouched

  SaveForce force = document.Force(1);
  force.Bytes()[16] = 0x85;
  // 0x85 is 1000 0101; state 3 goes in from bit 4 and gives 1011 0101. The other set bits stay,
  // among them the two flags read below.
  force.SetAllianceState(3);
  EXPECT_EQ(force.Bytes()[16], 0xB5);
  EXPECT_EQ(force.AllianceState(), 3);
  EXPECT_TRUE(force.PlayerControlled());
  EXPECT_TRUE(force.Barbarian());

  SaveDistrict district = document.District(9);
  district.SetTacticSetBit(kRockfallBit, true);
  EXPECT_EQ(district.Bytes()[46], 0x80);
  district.ClearTacticSet();
  EXPECT_FALSE(district.TacticSetBit(kRockfallBit));

  SaveNewTreasure treasure = document.NewTreasure(0);
  treasure.Bytes()[5] = 'x';
  treasure.SetNameBig5("abc");
  EXPECT_EQ(treasure.NameBig5(), "abc");
  EXPECT_EQ(treasure.Bytes()[5], 'x');  // the rest of the field stays
  std::fill(treasure.Bytes().begin(), treasure.Bytes().begin() + 29, 'y');
  EXPECT_EQ(treasure.NameBig5(), std::string(29, 'y'));  // no zero: the field's end

  // The limits are the document's capacity, not a file's count: unit 849 exists with nothing
  // loaded.
  EXPECT_THROW(document.City(50), std::out_of_range);
  EXPECT_THROW(document.Unit(-1), std::out_of_range);
  EXPECT_NO_THROW(document.Unit(849));
}

}  // namespace
}  // namespace savewright
