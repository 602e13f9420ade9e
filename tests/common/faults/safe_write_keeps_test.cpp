// What the safe write keeps of the file it replaces: its links, its owner,
// its attributes, its place in a folder that takes no new file, and the old
// bytes when a write in place stops part way; what it leaves: nothing beside
// the target, not even after a save that was killed.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "common/FileIo.h"
#include "tests/common/faults/FileSystemFaults.h"
#ifdef _WIN32
#include "common/win32/WideText.h"
#endif

namespace s9 {
namespace {

using testing::FaultFolder;
namespace fs = std::filesystem;

// The two contents differ in length as well as in byte, so a mix of both or a file cut short
// equals neither.
const Bytes kOld(5'000, 0x5A);
const Bytes kNew(40'000, 0x11);

#ifndef _WIN32
// The keyword `struct` is needed because the function stat hides the type of the same name. A
// failed call is reported but does not stop the test, and the caller then gets a zeroed result.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}
#endif

TEST(SafeWriteKeeps, EveryLinkOfAFileSeesTheNewBytes) {
  FaultFolder f;
  const std::string path = f.File("D_Sav01.S9"), other = f.File("backup.S9");
  ASSERT_FALSE(WriteFileSafely(path, kOld));
  fs::create_hard_link(path, other);
  // Renaming a new file over `path` would leave `other` on the old inode with the old bytes, so
  // this holds only if the bytes go into the existing file.
  ASSERT_FALSE(WriteFileSafely(path, kNew));
  EXPECT_EQ(testing::ReadBytes(other), kNew);
  // Still one file under two names.
  EXPECT_EQ(IdentifyFile(path), IdentifyFile(other));
  // The list is in byte order: 'D' comes before 'b'.
  EXPECT_EQ(FaultFolder::Names(f.Path()), (std::vector<std::string>{"D_Sav01.S9", "backup.S9"}));
}

#ifndef _WIN32
TEST(SafeWriteKeeps, AWritableFileInALockedFolderIsWrittenInPlace) {
  FaultFolder f;
  fs::create_directories(f.File("locked"));
  const std::string path = f.File("locked/D_Sav01.S9");
  ASSERT_FALSE(WriteFileSafely(path, kOld));
  if (!f.LockFolder(f.File("locked"))) GTEST_SKIP() << "cannot lock a folder here";
  // A replaced file would have another inode, so the same number afterwards shows that the write
  // went into the old one.
  const ino_t inode = StatOf(path).st_ino;
  EXPECT_EQ(WriteFileSafely(path, kNew), std::nullopt);
  EXPECT_EQ(testing::ReadBytes(path), kNew);
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(FaultFolder::Names(f.File("locked")), std::vector<std::string>{"D_Sav01.S9"});
}
#endif

#ifndef _WIN32
TEST(SafeWriteKeeps, AWriteInPlaceThatStopsPartWayPutsTheOldBytesBack) {
  FaultFolder f;
  const std::string path = f.File("D_Sav01.S9"), other = f.File("backup.S9");
  ASSERT_FALSE(WriteFileSafely(path, kOld));
  // The second link calls for a write in place, where the old bytes are overwritten and must be
  // restored after a failure.
  fs::create_hard_link(path, other);
  std::optional<FileError> failure;
  {
    // The limit of 20,000 bytes stops the 40,000 new ones but leaves room for the 5,000 old ones,
    // which can thus be put back while it still holds.
    testing::WriteLimit limit(kNew.size() / 2);
    failure = WriteFileSafely(path, kNew);
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->reason, "File too large");
  EXPECT_EQ(testing::ReadBytes(path), kOld);
  EXPECT_EQ(testing::ReadBytes(other), kOld);
}
#endif

TEST(SafeWriteKeeps, AnyNameOfUpTo255BytesSaves) {
  FaultFolder f;
  std::string chinese;
  // Each of the 85 characters takes three bytes in UTF-8. A name this long leaves no room for a
  // suffix, so a temporary name made by adding to it would be refused.
  for (int i = 0; i < 85; ++i) chinese += "存";  // 255 bytes
  for (const std::string& name : {std::string(252, 'a') + ".S9", chinese}) {
    SCOPED_TRACE(name.size());
    const std::string path = f.File(name);
    // The first round creates the file, the second replaces it.
    for (const Bytes* bytes : {&kOld, &kNew}) {
      const std::optional<FileError> failure = WriteFileSafely(path, *bytes);
      // The message is evaluated only when the check fails, and then `failure` holds a value to
      // read.
      EXPECT_FALSE(failure) << failure->reason;
    }
    EXPECT_EQ(testing::ReadBytes(path), kNew);
  }
  EXPECT_EQ(FaultFolder::Names(f.Path()).size(), 2u);
}

#ifndef _WIN32
TEST(SafeWriteKeeps, TheNextSaveRemovesWhatAKilledSaveLeft) {
  FaultFolder f;
  const std::string path = f.File("D_Sav01.S9");
  ASSERT_FALSE(WriteFileSafely(path, kOld));
  // A save killed while it writes: past the file size limit the system
  // ends the process (SIGXFSZ) with its temporary file half written.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // An ignored signal stays ignored across fork, and the write would then fail with an error
    // instead of ending the child. The default action makes sure of the kill.
    std::signal(SIGXFSZ, SIG_DFL);
    // Soft and hard limit are both 20,000 bytes, half of what the save writes. They bind the child
    // alone.
    rlimit limit{kNew.size() / 2, kNew.size() / 2};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // If the save returns after all, _exit ends the child without running the parent's test code
    // or exit handlers, and the check of WIFSIGNALED reports it.
    WriteFileSafely(path, kNew);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
  // The target and the leftover make two. Without this check the test could pass with nothing to
  // clean up.
  ASSERT_EQ(FaultFolder::Names(f.Path()).size(), 2u) << "the killed save left no file";

  ASSERT_EQ(WriteFileSafely(path, kNew), std::nullopt);
  EXPECT_EQ(FaultFolder::Names(f.Path()), std::vector<std::string>{"D_Sav01.S9"});
  EXPECT_EQ(testing::ReadBytes(path), kNew);
}
#endif

#ifndef _WIN32
TEST(SafeWriteKeeps, PermissionsOwnerAndAttributesStay) {
  FaultFolder f;
  const std::string path = f.File("D_Sav01.S9"), fresh = f.File("D_Sav02.S9");
  // A new file follows the umask.
  const mode_t mask = ::umask(027);
  // With the umask 027 a file asked for as 0666 becomes 0640. The mask belongs to the whole
  // process, so it is put back before an assertion can leave the test.
  const auto made = WriteFileSafely(fresh, kOld);
  ::umask(mask);
  ASSERT_EQ(made, std::nullopt);
  EXPECT_EQ(StatOf(fresh).st_mode & 0777, 0640u);

  ASSERT_FALSE(WriteFileSafely(path, kOld));
  // A usual umask would not produce 0604, so finding it after the save means it was carried over.
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  // The four bytes are stored without a terminating zero; the zeroed buffer that reads them back
  // supplies it.
  const bool attributes = ::setxattr(path.c_str(), "user.wright", "kept", 4, 0) == 0;
  ASSERT_EQ(WriteFileSafely(path, kNew), std::nullopt);
  const struct stat st = StatOf(path);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (root) {
    // A save by root leaves a player's file the player's.
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
  if (attributes) {
    char value[8] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.wright", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "kept");
  }
  // The skip comes last so that the checks this machine allows have already run; its message names
  // the ones left out.
  if (!root || !attributes)
    GTEST_SKIP() << (root ? "" : "only root can give a file away; ")
                 << (attributes ? "" : "this file system keeps no user attributes");
}
#endif

#ifdef _WIN32
TEST(SafeWriteKeeps, TheFilesAttributesStay) {
  FaultFolder f;
  const std::string path = f.File("D_Sav01.S9");
  ASSERT_FALSE(WriteFileSafely(path, kOld));
  const std::wstring wide = win32::WidePath(path);
  // The comparison below is masked with these two bits, so other attributes the system may set do
  // not matter.
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), kept));
  ASSERT_EQ(WriteFileSafely(path, kNew), std::nullopt);
  EXPECT_EQ(testing::ReadBytes(path), kNew);
  EXPECT_EQ(GetFileAttributesW(wide.c_str()) & kept, kept);
}
#endif

}  // namespace
}  // namespace s9
