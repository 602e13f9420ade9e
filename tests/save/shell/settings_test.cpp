/*
 * Checks the settings text that holds the game and save folders, and the path helpers used with
 * it. Parsing is tested on plain strings, while writing and reading go through SAVEWRIGHT.INI in a
 * temporary folder. The path tests cover joining, mapping to the platform's separator and cutting
 * off the file name.
 */
#include "save/shell/Settings.h"

#include <gtest/gtest.h>

#include <string>

#include "save/shell/WindowsPath.h"
#include "tests/save/shell/TempFolder.h"

namespace savewright {
namespace {

struct SettingsCase {
  std::string text, game, save;
};

TEST(Settings, LinesAreCutAtTheFirstAndAfterTheLastBreak) {
  const std::string longest(kMaxFolderBytes, 'x');
  // The length 18 is 7 for the folder, 1 for the zero, 4 for junk, 2 for the break and 4 for the
  // second folder; without it the string would end at the zero.
  const SettingsCase cases[] = {
      {"C:\\Game\r\nD:\\Saves", "C:\\Game", "D:\\Saves"},
      {"C:\\Game\r\n", "C:\\Game", ""},      // a break at the end: no save folder
      {"C:\\Game", "C:\\Game", "C:\\Game"},  // no break: the same text twice
      {"C:\\Game\nD:\\Old\nD:\\Saves", "C:\\Game", "D:\\Saves"},
      {"", "", ""},
      {std::string("C:\\Game\0junk\r\nD:\\S", 18), "C:\\Game", "D:\\S"},  // a zero ends a line
      {longest + "\r\n" + longest + "y", longest, ""},                    // 256 bytes are no folder
  };
  for (const auto& c : cases) {
    const FolderSettings parsed = ParseSettings(c.text);
    EXPECT_EQ(parsed.gameFolder, c.game) << c.text;
    EXPECT_EQ(parsed.saveFolder, c.save) << c.text;
  }
}

TEST(Settings, WrittenAsTwoLinesWithoutAFinalBreakAndReadBack) {
  testing::TempFolder start;
  FolderSettings folders{"C:\\Game", "D:\\Saves"};
  WriteSettings(start.Path(), folders);
  // A final break would matter: the text after the last break is the save folder, so it would read
  // back empty.
  EXPECT_EQ(start.Read("SAVEWRIGHT.INI"), "C:\\Game\r\nD:\\Saves");

  FolderSettings read;
  ASSERT_TRUE(ReadSettings(start.Path(), read));
  EXPECT_EQ(read.gameFolder, "C:\\Game");
  EXPECT_EQ(read.saveFolder, "D:\\Saves");
}

TEST(Settings, AMissingFileReadsAsFailureAndChangesNothing) {
  testing::TempFolder start;
  FolderSettings folders{"keep", "this"};
  // The caller's folders survive a failed read, so values set beforehand can serve as defaults.
  EXPECT_FALSE(ReadSettings(start.Path(), folders));
  EXPECT_EQ(folders.gameFolder, "keep");
  EXPECT_EQ(folders.saveFolder, "this");
}

TEST(WindowsPath, JoinsWithBackslashAndMapsOnlyWhenOpening) {
  EXPECT_EQ(JoinPath("C:\\Game", "G_FaceS.s9"),
            std::string("C:\\Game") + kPathSeparator + "G_FaceS.s9");
#ifdef _WIN32
  // Windows opens a Windows path as it is.
  EXPECT_EQ(NativePath("C:\\Game\\G_FaceS.s9"), "C:\\Game\\G_FaceS.s9");
#else
  EXPECT_EQ(NativePath("C:\\Game\\G_FaceS.s9"), "C:/Game/G_FaceS.s9");
#endif
  // Either separator ends the folder, and a bare file name gives an empty one.
  EXPECT_EQ(FolderOfPath("D:\\Saves\\D_Sav01.S9"), "D:\\Saves");
  EXPECT_EQ(FolderOfPath("/home/p/saves/D_Sav01.S9"), "/home/p/saves");
  EXPECT_EQ(FolderOfPath("D_Sav01.S9"), "");
}

}  // namespace
}  // namespace savewright
