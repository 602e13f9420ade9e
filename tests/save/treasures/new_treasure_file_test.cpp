#include "save/pages/treasures/NewTreasureFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "save/document/SaveDocument.h"
#include "save/shell/WindowsPath.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

using fixtures::SaveFileBuilder;

// Every byte of treasures 100-119 and of their texts, differing record by record.
SaveDocument DocumentWithNewTreasures() {
  SaveFileBuilder builder(SaveVariant::Extended);
  for (int n = 0; n < 20; ++n) {
    for (std::size_t o = 0; o < 10; ++o)
      builder.Set(SaveArea::Treasures, 100 + n, o, 1, static_cast<std::uint32_t>(n * 10 + o + 1));
    for (std::size_t o = 0; o < 118; ++o)
      builder.Set(SaveArea::NewTreasures, n, o, 1, static_cast<std::uint32_t>(n + o + 7));
  }
  SaveDocument document;
  EXPECT_TRUE(document.LoadFromBytes(builder.Build(), "x"));
  return document;
}

s9::Bytes AreaBytes(const SaveDocument& document, SaveArea area, int first, int count) {
  s9::Bytes bytes;
  for (int r = first; r < first + count; ++r) {
    const auto record = document.Record(area, r);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

TEST(NewTreasureFile, ExportLaysOutTheRecordsBehindTheSignature) {
  const SaveDocument document = DocumentWithNewTreasures();
  const s9::Bytes file = ExportNewTreasures(document);
  ASSERT_EQ(file.size(), 2'524u);
  EXPECT_EQ(s9::Bytes(file.begin(), file.begin() + 4), (s9::Bytes{0x11, 0x09, 0x72, 0x39}));
  // Record 3 = treasure 103: treasure bytes are 31..40, text bytes start at 10.
  const std::size_t at = 4 + 3 * 126;
  EXPECT_EQ(s9::ReadU16(file, at + 0), 31 | (32 << 8));  // owner
  EXPECT_EQ(file[at + 2], 34);                           // unearthed
  EXPECT_EQ(file[at + 3], 37);                           // picture
  EXPECT_EQ(file[at + 4], 33 & 0x0F);                    // kind
  EXPECT_EQ(file[at + 5], 38);                           // loyalty
  EXPECT_EQ(file[at + 6], 33 >> 4);                      // ability
  EXPECT_EQ(file[at + 7], 39);                           // tactic
  EXPECT_EQ(file[at + 8], 40);                           // place
  EXPECT_EQ(file[at + 9], 10);                           // name byte 0
  EXPECT_EQ(file[at + 37], 10 + 28);                     // name byte 28
  EXPECT_EQ(file[at + 38], 10 + 30);                     // description byte 0
  EXPECT_EQ(file[at + 125], 10 + 117);                   // description byte 87
}

TEST(NewTreasureFile, ImportOfAnExportLeavesTheDocumentUnchanged) {
  SaveDocument document = DocumentWithNewTreasures();
  // The bytes the file does not carry (treasure bytes 4-5, text byte 29) stay.
  const s9::Bytes before = document.SaveToBytes();
  const s9::Bytes file = ExportNewTreasures(document);
  for (int n = 0; n < 20; ++n) {
    document.Treasure(100 + n).SetOwner(0);
    document.Treasure(100 + n).SetKind(0);
    document.NewTreasure(n).SetNameBig5("");
  }
  EXPECT_EQ(ImportNewTreasures(document, file), 20);
  EXPECT_EQ(document.SaveToBytes(), before);
}

TEST(NewTreasureFile, AShortFileImportsItsWholeRecordsOnly) {
  SaveDocument source = DocumentWithNewTreasures();
  const s9::Bytes full = ExportNewTreasures(source);
  SaveDocument document;
  ASSERT_TRUE(document.LoadFromBytes(fixtures::BlankSaveFile(SaveVariant::Base), "y"));
  const s9::Bytes untouched = AreaBytes(document, SaveArea::Treasures, 102, 18);
  // Two records and most of a third.
  const s9::Bytes cut(full.begin(), full.begin() + 4 + 2 * 126 + 125);
  EXPECT_EQ(ImportNewTreasures(document, cut), 2);
  EXPECT_EQ(AreaBytes(document, SaveArea::Treasures, 100, 2)[0], 1);
  EXPECT_EQ(document.NewTreasure(1).Bytes()[0], 8);
  EXPECT_EQ(AreaBytes(document, SaveArea::Treasures, 102, 18), untouched);
  EXPECT_EQ(ImportNewTreasures(document, s9::Bytes(3, 0xFF)), 0);
}

TEST(NewTreasureFile, TheImportReadsNoMoreThanTheLayout) {
  testing::TempFolder folder;
  folder.Write("long.s9", std::string(5'000, 'x'));
  const auto file = ReadNewTreasureFile(folder.File("long.s9"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), kNewTreasureFileSize);
  // An endless source (a device, a pipe) or a huge file is refused unread.
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0644), 0);
  EXPECT_FALSE(ReadNewTreasureFile(folder.File("fifo")));
  EXPECT_FALSE(ReadNewTreasureFile("/dev/zero"));
#endif
  folder.Write("huge.s9", "x");
  // (Wine's files stop short of 64 GiB; 2 GiB is as huge for the reader.)
#ifdef _WIN32
  std::filesystem::resize_file(folder.File("huge.s9"), std::uintmax_t{2} << 30);
#else
  std::filesystem::resize_file(folder.File("huge.s9"), std::uintmax_t{64} << 30);
#endif
  EXPECT_FALSE(ReadNewTreasureFile(folder.File("huge.s9")));
  EXPECT_FALSE(ReadNewTreasureFile(folder.File("missing.s9")));
}

TEST(NewTreasureFile, DefaultPathFollowsTheSaveFolder) {
  // The path takes this platform's separators throughout.
  const auto native = [](std::string folder) { return NativePath(folder + "\\TItem\\D_TItem.s9"); };
  struct Case {
    const char* folder;
    std::string path;
  };
  const Case cases[] = {
      {"", "D_TItem.s9"},
      {"C:\\Saves1", "D_TItem.s9"},  // 9 characters
      {"C:\\SaveData", native("C:")},
      {"D:\\Koei\\San9 TC\\SaveData", native("D:\\Koei\\San9 TC")},
      {"/home/p/San9 TC/SaveData", native("/home/p/San9 TC")},
      // GBK counts a Chinese character as two
      {"D:\\三国志\\SaveData", native("D:\\三国志")},
      {"D:\\三国志", "D_TItem.s9"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultNewTreasurePath(c.folder), c.path) << c.folder;
}

}  // namespace
}  // namespace savewright
