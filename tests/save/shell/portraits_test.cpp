/*
 * Checks that portraits are built from two face files in the game folder and a palette, image.inf,
 * in the start folder. The fixture writes generated files into a temporary folder, and
 * LoadPortraits turns them into one image list. Expected pictures come from the same generators,
 * passed through the parsed palette, so pixels are compared exactly. Missing or unusable files are
 * judged by the face count and by the message boxes in the scripted log. The later tests shorten
 * or overwrite a face file to show what absent bytes become and when a face is read.
 */
#include "save/shell/Portraits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/FileIo.h"
#include "common/ui/ScriptedServices.h"
#include "save/shell/BitmapInfo.h"
#include "save/shell/WindowsPath.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/FacePalette.h"

namespace savewright {
namespace {

using fixtures::DrawFace;
using fixtures::kExpansionSeed;

// The picture a face's palette indices should give, drawn upright.
s9::ui::Picture Expected(const s9::Bytes& indices) {
  // The palette is parsed by the program's own ParseBitmapInfo, so these tests compare how faces
  // are read and placed, not how colours are decoded.
  const auto info = ParseBitmapInfo(fixtures::MakeImageInf());
  s9::ui::Picture picture{kFaceWidth, kFaceHeight, {}};
  for (std::uint8_t index : indices) {
    // A colour packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, while the picture
    // takes them as three bytes in that order.
    const s9::ui::Color c = info->colors[index];
    picture.rgb.insert(picture.rgb.end(),
                       {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  }
  return picture;
}

struct PortraitFixture {
  testing::TempFolder start;
  std::string game = start.Path() + "\\game";
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};

  // The game folder goes in as the member itself, because LoadPortraits may empty it, as the
  // missing expansion file test sees.
  s9::ui::ImageList Load() { return LoadPortraits({start.Path(), game}, services); }
};

TEST(Portraits, BothFilesGive836FacesInOrderStandingUpright) {
  PortraitFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game")));
  ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), fixtures::MakeImageInf()));
  const s9::ui::ImageList list = f.Load();
  EXPECT_EQ(f.log.str(), "");
  ASSERT_EQ(list.Count(), 836);
  EXPECT_EQ(list.At(0)->width, 64);
  EXPECT_EQ(list.At(0)->height, 80);
  for (int k : {0, 49, 50, 499, 750, 785})
    EXPECT_EQ(list.At(k)->rgb, Expected(DrawFace(k)).rgb) << "face " << k;
  // Faces 0 to 785 come from the main file and the 50 of the expansion file follow, 786 to 835.
  // They are drawn from their own seed, so a main face repeated here would show.
  EXPECT_EQ(list.At(786)->rgb, Expected(DrawFace(kExpansionSeed)).rgb);
  EXPECT_EQ(list.At(835)->rgb, Expected(DrawFace(kExpansionSeed + 49)).rgb);
  EXPECT_NE(list.At(786)->rgb, list.At(0)->rgb);
  EXPECT_FALSE(list.At(836).has_value());
}

TEST(Portraits, AMissingExpansionFileLeaves786FacesAndClearsTheGameFolder) {
  PortraitFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game")));
  std::filesystem::remove(f.start.File("game/G_FacSPK.s9"));
  ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), fixtures::MakeImageInf()));
  // Copied before loading, since the load clears f.game and the expected message still needs the
  // path.
  const std::string game = f.game;
  const s9::ui::ImageList list = f.Load();
  EXPECT_EQ(list.Count(), 786);
  EXPECT_EQ(f.log.str(), "box bb | " + NativePath(game + "\\G_FacSPK.s9") + "\n");
  EXPECT_EQ(f.game, "");
}

TEST(Portraits, AMissingOrUnusablePaletteShowsItsPathForEachFile) {
  PortraitFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game")));
  const std::string expected = "box aa | " + NativePath(f.start.Path() + "\\image.inf") + "\n";
  EXPECT_EQ(f.Load().Count(), 0);
  // The same box appears twice, once for each face file that needed the palette.
  EXPECT_EQ(f.log.str(), expected + expected);

  s9::Bytes wrongDepth = fixtures::MakeImageInf();
  // Offset 14 of a bitmap info header is the bit depth, and 24 bits leave no palette to index.
  s9::WriteU16(wrongDepth, 14, 24);
  s9::Bytes cut = fixtures::MakeImageInf();
  cut.resize(40 + 4 * 255);  // 256 colours announced, 255 present
  s9::Bytes fewer = fixtures::MakeImageInf();
  s9::WriteU32(fewer, 32, 16);  // 16 colours are fine
  for (const auto& [bytes, usable] : {std::pair{wrongDepth, false}, {cut, false}, {fewer, true}}) {
    ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), bytes));
    // Emptied before each load, so that the log tells about this palette alone.
    f.log.str("");
    EXPECT_EQ(f.Load().Count(), usable ? 836 : 0);
    EXPECT_EQ(f.log.str().empty(), usable) << f.log.str();
  }
}

TEST(Portraits, FacesBeyondTheEndOfAShortFileAreBlack) {
  PortraitFixture f;
  // Faces 0 to 699 are written, so 700 to 785 have no bytes at all.
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game"), 700));
  // Cut face 699 after its first 10 rows.
  std::filesystem::resize_file(f.start.File("game/G_FaceS.s9"), 20 + 5136 * 699 + 640);
  // The file now holds 20 leading bytes, 699 whole faces of 5136 bytes and 640 bytes of the next,
  // which is 10 rows of 64 pixels.
  ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), fixtures::MakeImageInf()));
  const s9::ui::ImageList list = f.Load();
  // The count does not shrink with the file; the absent faces keep their places, so the expansion
  // faces still start at 786.
  ASSERT_EQ(list.Count(), 836);
  EXPECT_EQ(list.At(698)->rgb, Expected(DrawFace(698)).rgb);
  const auto partial = list.At(699)->rgb;
  const auto whole = Expected(DrawFace(699)).rgb;
  // Each index becomes three colour bytes, so 640 pixels fill the first 1920 bytes of the picture.
  EXPECT_TRUE(std::equal(partial.begin(), partial.begin() + 640 * 3, whole.begin()));
  EXPECT_TRUE(std::all_of(partial.begin() + 640 * 3, partial.end(), [](auto b) { return b == 0; }));
  const auto last = list.At(785)->rgb;
  EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](auto b) { return b == 0; }));
}

TEST(Portraits, AShortFileIsBlackBeyondItsEndEvenWithAFullPaletteWithoutBlack) {
  PortraitFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game"), 700));
  std::filesystem::resize_file(f.start.File("game/G_FaceS.s9"), 20 + 5136 * 699 + 640);
  s9::Bytes inf = fixtures::MakeImageInf();
  s9::WriteU32(inf, 32, 256);
  // Entries are four bytes, blue first. Each black one gets blue 1, so no index can yield black
  // and any black pixel must come from the loader itself.
  for (std::size_t at = 40; at < 40 + 4 * 256; at += 4)
    if (inf[at] == 0 && inf[at + 1] == 0 && inf[at + 2] == 0) inf[at] = 1;
  ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), inf));
  const s9::ui::ImageList list = f.Load();
  ASSERT_EQ(list.Count(), 836);
  const auto colors = ParseBitmapInfo(inf)->colors;
  const s9::Bytes drawn = DrawFace(699);
  const auto partial = list.At(699)->rgb;
  ASSERT_EQ(partial.size(), std::size_t{kFaceBytes * 3});
  for (std::size_t i = 0; i < kFaceBytes; ++i) {
    // The first 640 pixels follow the palette, and from there on the colour must be plain 0.
    const s9::ui::Color c = i < 640 ? colors[drawn[i]] : 0;
    ASSERT_EQ(partial[3 * i], std::uint8_t(c >> 16)) << i;
    ASSERT_EQ(partial[3 * i + 2], std::uint8_t(c)) << i;
  }
}

TEST(Portraits, AFaceIsReadWhenFirstShownAndKeptFromThen) {
  PortraitFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game")));
  ASSERT_FALSE(s9::WriteFileSafely(f.start.File("image.inf"), fixtures::MakeImageInf()));
  const s9::ui::ImageList list = f.Load();
  ASSERT_EQ(list.Count(), 836);
  // This first look at face 0 reads it; faces 9 and 10 have not been asked for yet.
  const auto first = list.At(0)->rgb;
  // The file changes in place under the running program: face 0 is
  // overwritten and the file now ends halfway through face 10.
  const std::string path = f.start.File("game/G_FaceS.s9");
  {
    // Opened for reading and writing together, because writing alone would empty the file instead
    // of changing it in place.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(20);
    file << std::string(5120, '\7');
  }
  // Ten whole faces remain, then 2560 bytes of face 10, which is 40 of its 80 rows.
  std::filesystem::resize_file(path, 20 + 5136 * 10 + 2560);
  // Face 0 still matches although its bytes on disk are now all 7, so it came from the kept copy.
  EXPECT_EQ(list.At(0)->rgb, first);
  EXPECT_EQ(list.At(9)->rgb, Expected(DrawFace(9)).rgb);
  // Being cut shows that face 10 was read only now, after the file had shrunk.
  const auto cut = list.At(10)->rgb;
  const auto whole = Expected(DrawFace(10)).rgb;
  EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + 2560 * 3, whole.begin()));
  EXPECT_TRUE(std::all_of(cut.begin() + 2560 * 3, cut.end(), [](auto b) { return b == 0; }));
}

TEST(FacePalette, TheCommittedPaletteFilesAreTheGeneratorsOutput) {
  const char* source = std::getenv("WRIGHT_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  // Compared byte for byte, so a change to the generator means writing both files anew.
  for (const char* path : {"/save/shell/data/image.inf", "/samples/game/image.inf"})
    EXPECT_EQ(s9::ReadWholeFile(std::string(source) + path), fixtures::MakeImageInf()) << path;
}

}  // namespace
}  // namespace savewright
