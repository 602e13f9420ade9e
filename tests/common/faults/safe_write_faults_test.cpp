// The one safe write under every way a file system can refuse it: the old
// file keeps every byte, the failure comes back with the system's reason,
// and no temporary file is left beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/FileIo.h"
#include "tests/common/faults/FileSystemFaults.h"

namespace s9 {
namespace {

using testing::FaultFolder;

// The new contents in these tests have this size too but another byte, so length alone cannot pass
// a half-written file. The 40,000 bytes also fit well inside the 256 KiB file system of the first
// POSIX case.
constexpr std::size_t kOldSize = 40'000;

// Each case lays out a folder holding the old file and returns the folder,
// or an empty string (and `why`) where this machine cannot make the fault.
struct FaultCase {
  const char* name;
  std::function<std::string(FaultFolder&, std::string& why)> make;
  // Null where only a non-empty reason is asked for, not a certain text.
  const char* reason;  // what the system says
};

// Lays the old file with the function under test, so it has to run before the fault is made. It
// hands the folder back so that a case can go on with it.
std::string WriteOld(const std::string& folder) {
  const Bytes old(kOldSize, 0x5A);
  EXPECT_FALSE(WriteFileSafely(folder + "/D_Sce001.s9", old));
  return folder;
}

#ifdef _WIN32
const FaultCase kCases[] = {
    {"read-only file",
     [](FaultFolder& f, std::string& why) {
       const std::string folder = WriteOld(f.Path().string());
       // The comma expression sets `why` first and then yields the empty string that marks the
       // case as not possible here.
       if (!f.MakeReadOnly(folder + "/D_Sce001.s9"))
         return (why = "cannot make a file read-only here", std::string());
       return folder;
     },
     "Permission denied"},
    {"file held open without write sharing",
     [](FaultFolder& f, std::string& why) {
       const std::string folder = WriteOld(f.Path().string());
       if (!f.HoldOpen(folder + "/D_Sce001.s9"))
         return (why = "cannot hold the file open", std::string());
       return folder;
     },
     "Permission denied"},
};
#else
const FaultCase kCases[] = {
    {"full file system",
     [](FaultFolder& f, std::string& why) {
       const std::string folder = f.MountSmall("small", 256 * 1024);
       if (folder.empty()) return (why = "cannot mount a small file system here", std::string());
       // The old file goes in before FillUp takes the remaining space; the other way round this
       // setup write would itself be refused.
       WriteOld(folder);
       testing::FillUp(folder);
       return folder;
     },
     "No space left on device"},
    {"read-only file",
     [](FaultFolder& f, std::string& why) {
       const std::string folder = WriteOld(f.Path().string());
       if (!f.MakeReadOnly(folder + "/D_Sce001.s9"))
         return (why = "cannot make a file read-only here", std::string());
       return folder;
     },
     nullptr},
    {"read-only file in a locked folder",
     [](FaultFolder& f, std::string& why) {
       std::filesystem::create_directories(f.File("locked"));
       const std::string folder = WriteOld(f.File("locked"));
       // The file is made read-only before its folder is locked; if the first step fails, the
       // second is not tried.
       if (!f.MakeReadOnly(folder + "/D_Sce001.s9") || !f.LockFolder(folder))
         return (why = "cannot lock a folder here", std::string());
       return folder;
     },
     nullptr},
};
#endif

TEST(SafeWriteFaults, ARefusedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  std::string skipped;
  for (const FaultCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FaultFolder f;
    std::string why;
    const std::string folder = c.make(f, why);
    if (folder.empty()) {
      skipped += std::string(c.name) + ": " + why + "; ";
      continue;
    }
    const std::string path = folder + "/D_Sce001.s9";
    // Listed after the fault is in place, so whatever the setup put in the folder stands in both
    // lists and only a file left by the refused write makes them differ.
    const auto names = FaultFolder::Names(folder);
    const auto failure = WriteFileSafely(path, Bytes(kOldSize, 0x11));
    ASSERT_TRUE(failure.has_value());
    if (c.reason) {
      EXPECT_EQ(failure->reason, c.reason);
    }
    EXPECT_FALSE(failure->reason.empty());
    EXPECT_EQ(testing::ReadBytes(path), Bytes(kOldSize, 0x5A));
    EXPECT_EQ(FaultFolder::Names(folder), names);
  }
  // Skipping returns from the test, so it waits until every case has had its turn; the message
  // names each case that could not be made.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

#ifndef _WIN32
TEST(SafeWriteFaults, AWriteThatStopsPartWayKeepsTheOldFile) {
  FaultFolder f;
  const std::string path = WriteOld(f.Path().string()) + "/D_Sce001.s9";
  std::optional<FileError> failure;
  {
    // At 20,000 of 40,000 bytes the write has begun before it fails. The inner scope lifts the
    // limit before the checks below run.
    testing::WriteLimit limit(kOldSize / 2);
    failure = WriteFileSafely(path, Bytes(kOldSize, 0x11));
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->reason, "File too large");
  EXPECT_EQ(testing::ReadBytes(path), Bytes(kOldSize, 0x5A));
  EXPECT_EQ(FaultFolder::Names(f.Path()), std::vector<std::string>{"D_Sce001.s9"});
}
#endif

TEST(SafeWriteFaults, APathThroughAFileIsRefused) {
  FaultFolder f;
  const std::string file = WriteOld(f.Path().string()) + "/D_Sce001.s9";
  // The parent of this target is a regular file, so the path cannot be resolved; the file standing
  // in the way must come through unchanged.
  const auto failure = WriteFileSafely(file + "/inside.s9", Bytes(10, 1));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->reason, "Not a directory");
  EXPECT_EQ(testing::ReadBytes(file), Bytes(kOldSize, 0x5A));
}

}  // namespace
}  // namespace s9
