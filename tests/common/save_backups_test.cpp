#include "common/SaveBackups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace s9 {
namespace {

namespace fs = std::filesystem;

class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("wright-backups-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "games");
    file = (folder / "games" / "D_Sce001.s9").string();
    stateFolder = (folder / "state" / "wright" / "backups").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  std::string file;
  std::string stateFolder;
};

TEST_F(SaveBackupsTest, TheFirstSaveOfARunKeepsTheOldBytesBesideTheFileAndLaterSavesKeepThem) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2, 3}));
  ASSERT_FALSE(WriteFileSafely(file + ".bak", Bytes{9}));  // from an earlier run
  SaveBackups backups(stateFolder);

  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{4, 5}));
  EXPECT_EQ(backups.LastBackup(), file + ".bak");
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));
  // The same file by another name is the same file.
  const std::string other = (folder / "games" / ".." / "games" / "D_Sce001.s9").string();
  ASSERT_FALSE(backups.SaveWithBackup(other, Bytes{6}));
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{7}));

  EXPECT_EQ(ReadWholeFile(file), (Bytes{7}));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));
  EXPECT_FALSE(fs::exists(stateFolder));
  // The next run starts afresh.
  SaveBackups nextRun(stateFolder);
  ASSERT_FALSE(nextRun.SaveWithBackup(file, Bytes{8}));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{7}));
}

TEST_F(SaveBackupsTest, ANewFileHasNothingToKeepAndItsLaterSavesInTheRunMakeNoBackup) {
  SaveBackups backups(stateFolder);
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{1}));
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{2}));
  EXPECT_FALSE(fs::exists(file + ".bak"));
  EXPECT_EQ(backups.LastBackup(), "");
}

TEST_F(SaveBackupsTest, WhereTheFolderCannotTakeTheBackupItGoesToTheBackupFolder) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2, 3}));
  fs::create_directories(file + ".bak");  // not a file: no backup can go there
  SaveBackups backups(stateFolder);

  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{4}));

  const fs::path kept = fs::path(stateFolder) / BackupNameInFolder(file);
  EXPECT_EQ(backups.LastBackup(), kept.string());
  EXPECT_EQ(ReadWholeFile(kept.string()), (Bytes{1, 2, 3}));
  EXPECT_EQ(kept.filename().string().find('/'), std::string::npos);
  EXPECT_NE(kept.filename().string().find("games%D_Sce001.s9.bak"), std::string::npos);
  EXPECT_EQ(fs::status(stateFolder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(ReadWholeFile(file), (Bytes{4}));
}

TEST_F(SaveBackupsTest, AFailedBackupSaysWhyAndStopsTheSave) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2, 3}));
  fs::create_directories(file + ".bak");
  // The state folder's parent is a file, so no folder can be made there.
  ASSERT_FALSE(WriteFileSafely((folder / "state").string(), Bytes{0}));
  SaveBackups backups(stateFolder);

  const std::optional<FileError> failure = backups.SaveWithBackup(file, Bytes{4});

  ASSERT_TRUE(failure);
  EXPECT_NE(failure->reason.find(file + ".bak: not a regular file"), std::string::npos)
      << failure->reason;
  EXPECT_NE(failure->reason.find(stateFolder), std::string::npos) << failure->reason;
  EXPECT_EQ(ReadWholeFile(file), (Bytes{1, 2, 3}));
  // Nothing was saved, so the next save tries again.
  fs::remove(file + ".bak");
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{5}));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));

  SaveBackups nowhere("");
  fs::create_directories(folder / "games" / "D_Sce002.s9.bak");
  const std::string second = (folder / "games" / "D_Sce002.s9").string();
  ASSERT_FALSE(WriteFileSafely(second, Bytes{1}));
  const auto noFolder = nowhere.SaveWithBackup(second, Bytes{2});
  ASSERT_TRUE(noFolder);
  EXPECT_NE(noFolder->reason.find("no backup folder"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(second), (Bytes{1}));
}

TEST_F(SaveBackupsTest, AFileTooLargeToCopyIsNotReadAndItsSaveStops) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1}));
  fs::resize_file(file, kLargestBackup + 1);  // sparse: costs no disk
  SaveBackups backups(stateFolder);
  const auto failure = backups.SaveWithBackup(file, Bytes{2});
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->reason.find("too large"), std::string::npos) << failure->reason;
  EXPECT_EQ(fs::file_size(file), kLargestBackup + 1);
  EXPECT_FALSE(fs::exists(file + ".bak"));
}

TEST(SaveBackupNames, TheBackupFolderFollowsTheStateFolderAndLongPathsStayShortNames) {
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string savedState = oldState ? oldState : "", savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_STATE_HOME", "/srv/state", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultBackupFolder(), "/srv/state/wright/backups");
  ::setenv("XDG_STATE_HOME", "relative/state", 1);  // invalid: ignored
  EXPECT_EQ(DefaultBackupFolder(), "/home/player/.local/state/wright/backups");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(DefaultBackupFolder(), "/home/player/.local/state/wright/backups");
  ::unsetenv("HOME");
  EXPECT_EQ(DefaultBackupFolder(), "");
  oldState ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
  oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");

  EXPECT_EQ(BackupNameInFolder("/games/D_Sce001.s9"), "%games%D_Sce001.s9.bak");
  const std::string deep =
      "/" + std::string(150, 'a') + "/" + std::string(150, 'b') + "/D_Sav01.S9";
  const std::string name = BackupNameInFolder(deep);
  EXPECT_LE(name.size(), 200u);
  EXPECT_EQ(name.rfind("D_Sav01.S9-", 0), 0u) << name;
  EXPECT_NE(name, BackupNameInFolder("/" + std::string(151, 'a') + "/" + std::string(150, 'b') +
                                     "/D_Sav01.S9"));
}

}  // namespace
}  // namespace s9
