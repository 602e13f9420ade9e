/*
 * Checks that a save first puts the old bytes of a file aside, and where. One SaveBackups object
 * stands for one run of the program and remembers which files it has dealt with, so a second
 * object plays the next run. The copy goes beside the file as ".bak", or into the backup folder if
 * that place is taken; if neither works, the save must not touch the file. The tests without the
 * fixture cover the default backup folder and the names used in it.
 */
#include "common/SaveBackups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/Paths.h"
#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace s9 {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the process and the test, so tests running side by
// side do not meet.
class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("wright-backups-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    // Only the folder of the game files is made. The state folder stays absent, so a test can see
    // whether a save created it or can block its place.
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
  // The first backup of a run replaces a ".bak" that is already there.
  ASSERT_FALSE(WriteFileSafely(file + ".bak", Bytes{9}));  // from an earlier run
  SaveBackups backups(stateFolder);

  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{4, 5}));
  EXPECT_EQ(backups.LastBackup(), file + ".bak");
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));
  // The same file by another name is the same file.
  const std::string other = (folder / "games" / ".." / "games" / "D_Sce001.s9").string();
  // The file now holds {4, 5}. If the path with ".." counted as another file, this save would
  // overwrite the backup of {1, 2, 3}.
  ASSERT_FALSE(backups.SaveWithBackup(other, Bytes{6}));
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{7}));

  EXPECT_EQ(ReadWholeFile(file), (Bytes{7}));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));
  // The copy beside the file succeeded, so the backup folder must not have been made.
  EXPECT_FALSE(fs::exists(stateFolder));
  // The next run starts afresh.
  SaveBackups nextRun(stateFolder);
  ASSERT_FALSE(nextRun.SaveWithBackup(file, Bytes{8}));
  // The new object knows nothing of the earlier saves, so it keeps what the file held when its own
  // first save came.
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{7}));
}

TEST_F(SaveBackupsTest, ANewFileHasNothingToKeepAndItsLaterSavesInTheRunMakeNoBackup) {
  SaveBackups backups(stateFolder);
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{1}));
  // There is an old file by now, but this run made it itself. The first save has to count even
  // though it found nothing to copy.
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{2}));
  EXPECT_FALSE(fs::exists(file + ".bak"));
  EXPECT_EQ(backups.LastBackup(), "");
}

TEST_F(SaveBackupsTest, WhereTheFolderCannotTakeTheBackupItGoesToTheBackupFolder) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2, 3}));
  fs::create_directories(file + ".bak");  // not a file: no backup can go there
  SaveBackups backups(stateFolder);

  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{4}));

  // The whole path is folded into one file name, so files of the same name from different folders
  // stay apart.
  const fs::path kept = fs::path(stateFolder) / BackupNameInFolder(file);
  EXPECT_EQ(backups.LastBackup(), kept.string());
  EXPECT_EQ(ReadWholeFile(kept.string()), (Bytes{1, 2, 3}));
  EXPECT_EQ(kept.filename().string().find('/'), std::string::npos);
  // Searched for rather than compared whole, because the name begins with the temporary folder's
  // own path.
  EXPECT_NE(kept.filename().string().find("games%D_Sce001.s9.bak"), std::string::npos);
#ifndef _WIN32
  // (On Windows the folder's access follows its parent's, the user's own.)
  EXPECT_EQ(fs::status(stateFolder).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
  EXPECT_EQ(ReadWholeFile(file), (Bytes{4}));
}

TEST_F(SaveBackupsTest, AFailedBackupSaysWhyAndStopsTheSave) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2, 3}));
  // A folder on the backup's name blocks the first place; the file made next blocks the second.
  fs::create_directories(file + ".bak");
  // The state folder's parent is a file, so no folder can be made there.
  ASSERT_FALSE(WriteFileSafely((folder / "state").string(), Bytes{0}));
  SaveBackups backups(stateFolder);

  const std::optional<FileError> failure = backups.SaveWithBackup(file, Bytes{4});

  ASSERT_TRUE(failure);
  // The reason has to name both places that were tried, each with its path.
  EXPECT_NE(failure->reason.find(file + ".bak: not a regular file"), std::string::npos)
      << failure->reason;
  EXPECT_NE(failure->reason.find(stateFolder), std::string::npos) << failure->reason;
  EXPECT_EQ(ReadWholeFile(file), (Bytes{1, 2, 3}));
  // Nothing was saved, so the next save tries again.
  fs::remove(file + ".bak");
  // The failed attempt must not mark the file as dealt with, or this save would go through without
  // a backup. The state folder is still blocked, so the copy can only go beside the file.
  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{5}));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), (Bytes{1, 2, 3}));

  // An empty folder name means there is no second place, so a blocked ".bak" is enough to stop the
  // save.
  SaveBackups nowhere("");
  fs::create_directories(folder / "games" / "D_Sce002.s9.bak");
  const std::string second = (folder / "games" / "D_Sce002.s9").string();
  ASSERT_FALSE(WriteFileSafely(second, Bytes{1}));
  const auto noFolder = nowhere.SaveWithBackup(second, Bytes{2});
  ASSERT_TRUE(noFolder);
  EXPECT_NE(noFolder->reason.find("no backup folder"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(second), (Bytes{1}));
}

TEST_F(SaveBackupsTest, CjkFolderAndFileNamesAreBackedUpBesideAndInTheBackupFolder) {
  // Names the game's players use: a CJK folder, a CJK file and a backup
  // folder below a CJK name, each reached through its own name only.
  const fs::path games = folder / fs::path(u8"三国志9存档");
  const fs::path save = games / fs::path(u8"曹操.S9");
  const std::string path = Utf8FromPath(save);
  const std::string backupFolder = Utf8FromPath(folder / fs::path(u8"备份"));
  fs::create_directories(games);
  ASSERT_FALSE(WriteFileSafely(path, Bytes{1, 2, 3}));
  SaveBackups beside(backupFolder);
  ASSERT_FALSE(beside.SaveWithBackup(path, Bytes{4}));
  // Compared as paths, not as texts, so that a different separator on Windows makes no difference.
  EXPECT_EQ(PathFromUtf8(beside.LastBackup()), games / fs::path(u8"曹操.S9.bak"));
  EXPECT_EQ(ReadWholeFile(path + ".bak"), (Bytes{1, 2, 3}));

  fs::remove(PathFromUtf8(path + ".bak"));
  // A folder takes the place of the ".bak" just removed, which forces the next backup into the
  // backup folder.
  fs::create_directories(PathFromUtf8(path + ".bak"));
  // A new object is needed because `beside` has already dealt with this file and would make no
  // further copy.
  SaveBackups inFolder(backupFolder);
  ASSERT_FALSE(inFolder.SaveWithBackup(path, Bytes{5}));
  const std::string name = BackupNameInFolder(path);
  EXPECT_NE(name.find("三国志9存档%曹操.S9.bak"), std::string::npos) << name;
  EXPECT_EQ(PathFromUtf8(inFolder.LastBackup()), PathFromUtf8(backupFolder) / PathFromUtf8(name));
  // The first save left {4} in the file, so that is what the second run finds and keeps.
  EXPECT_EQ(ReadWholeFile(inFolder.LastBackup()), (Bytes{4}));
  EXPECT_EQ(ReadWholeFile(path), (Bytes{5}));
}

TEST_F(SaveBackupsTest, AFileTooLargeToCopyIsNotReadAndItsSaveStops) {
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1}));
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file(file, kLargestBackup + 1);  // sparse: costs no disk
  SaveBackups backups(stateFolder);
  const auto failure = backups.SaveWithBackup(file, Bytes{2});
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->reason.find("too large"), std::string::npos) << failure->reason;
  // Only the size is asked for, which spares the test from reading the file itself. Had the save
  // gone ahead, it would be 1.
  EXPECT_EQ(fs::file_size(file), kLargestBackup + 1);
  EXPECT_FALSE(fs::exists(file + ".bak"));
}

#ifndef _WIN32
TEST(SaveBackupNames, TheBackupFolderFollowsTheStateFolder) {
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied at once, because setenv and unsetenv may invalidate what getenv returned. The old
  // pointers serve below only to tell whether the variable was set.
  const std::string savedState = oldState ? oldState : "", savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_STATE_HOME", "/srv/state", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultBackupFolder(), "/srv/state/wright/backups");
  ::setenv("XDG_STATE_HOME", "relative/state", 1);  // invalid: ignored
  EXPECT_EQ(DefaultBackupFolder(), "/home/player/.local/state/wright/backups");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(DefaultBackupFolder(), "/home/player/.local/state/wright/backups");
  ::unsetenv("HOME");
  // With neither variable there is no place to name; the empty text is what SaveBackups reports as
  // "no backup folder".
  EXPECT_EQ(DefaultBackupFolder(), "");
  // A variable that was not set before is removed again, since an empty value is not the same as
  // none.
  oldState ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
  oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}
#else
// Windows has no XDG folders: the backups go to the user's local application
// data folder as the shell names it, whatever the environment says.
TEST(SaveBackupNames, TheBackupFolderIsInTheLocalApplicationDataFolder) {
  // The shell allocates this text and the caller has to free it, so it is copied into a path
  // first.
  wchar_t* known = nullptr;
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known)));
  const fs::path local(known);
  CoTaskMemFree(known);
  _putenv_s("XDG_STATE_HOME", "C:\\srv\\state");
  _putenv_s("HOME", "C:\\home\\player");
  _putenv_s("LOCALAPPDATA", "C:\\elsewhere");
  EXPECT_EQ(PathFromUtf8(DefaultBackupFolder()), local / "wright" / "backups");
  // On Windows an empty value removes the variable, so the second check runs with all three
  // absent.
  _putenv_s("XDG_STATE_HOME", "");
  _putenv_s("HOME", "");
  _putenv_s("LOCALAPPDATA", "");
  EXPECT_EQ(PathFromUtf8(DefaultBackupFolder()), local / "wright" / "backups");
}

TEST(SaveBackupNames, ASaveWhoseFolderTakesNoBackupKeepsItInTheLocalApplicationDataFolder) {
  const fs::path games = fs::temp_directory_path() / ("wright-local-" + std::to_string(::getpid()));
  fs::remove_all(games);
  fs::create_directories(games / "D_Sce001.s9.bak");
  const std::string file = Utf8FromPath(games / "D_Sce001.s9");
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1, 2}));
  // Made without a folder, it must fall back to the default one, as the path checked below shows.
  SaveBackups backups;

  ASSERT_FALSE(backups.SaveWithBackup(file, Bytes{3}));

  const fs::path kept = PathFromUtf8(DefaultBackupFolder()) / BackupNameInFolder(file);
  EXPECT_EQ(PathFromUtf8(backups.LastBackup()), kept);
  EXPECT_EQ(ReadWholeFile(Utf8FromPath(kept)), (Bytes{1, 2}));
  // This copy lies in the user's real data folder, outside the test's own, so it has to be removed
  // separately.
  fs::remove(kept);
  fs::remove_all(games);
}
#endif

TEST(SaveBackupNames, LongPathsStayShortNames) {
#ifdef _WIN32
  // The colon and the backslash each become a percent sign, hence two in a row.
  EXPECT_EQ(BackupNameInFolder("C:\\games\\D_Sce001.s9"), "C%%games%D_Sce001.s9.bak");
#else
  EXPECT_EQ(BackupNameInFolder("/games/D_Sce001.s9"), "%games%D_Sce001.s9.bak");
#endif
  // Two folder names of a and b under the root, the save's name under them.
  const auto deepPath = [](std::size_t as) {
    // With 150 letters a the path is 1 + 150 + 1 + 150 + 11 = 313 bytes, more than a single file
    // name may have on common file systems.
    std::string path(1, '/');
    path.append(as, 'a').append("/").append(150, 'b').append("/D_Sav01.S9");
    return path;
  };
  const std::string deep = deepPath(150);
  const std::string name = BackupNameInFolder(deep);
  EXPECT_LE(name.size(), 200u);
  // A shortened name starts with the save's own name, so a person can still recognise it.
  EXPECT_EQ(name.rfind("D_Sav01.S9-", 0), 0u) << name;
  // The two paths differ by a single letter in a folder name. Equal short names would let one
  // file's backup overwrite the other's.
  EXPECT_NE(name, BackupNameInFolder(deepPath(151)));
}

}  // namespace
}  // namespace s9
