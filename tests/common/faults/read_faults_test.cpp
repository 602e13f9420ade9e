// Reading files that are not what a reader expects: the bounded reader
// takes a regular file of at most its cap and refuses everything else at
// once, without blocking and without taking it into memory.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/FileIo.h"
#include "tests/common/faults/FileSystemFaults.h"

namespace s9 {
namespace {

namespace fs = std::filesystem;

TEST(ReadFaults, OnlyARegularFileWithinTheCapIsRead) {
  testing::FaultFolder f;
  { std::ofstream(f.File("small"), std::ios::binary) << "abc"; }
  ASSERT_EQ(::mkfifo(f.File("fifo").c_str(), 0644), 0);
  fs::create_directory(f.File("folder"));
  { std::ofstream(f.File("huge"), std::ios::binary) << "ab"; }
  fs::resize_file(f.File("huge"), std::uintmax_t{64} << 30);  // sparse: no room taken
  fs::create_symlink("/dev/zero", f.File("zeros"));
  fs::create_symlink("loop", f.File("loop"));

  struct Case {
    const char* name;
    std::size_t cap;
    std::optional<Bytes> bytes;
    FileProblem problem;
  };
  const Case cases[] = {
      {"small", 3, Bytes{'a', 'b', 'c'}, {}},
      {"small", 2, std::nullopt, FileProblem::TooLarge},
      {"huge", 100'000, std::nullopt, FileProblem::TooLarge},
      {"fifo", 100, std::nullopt, FileProblem::NotRegular},
      {"zeros", 100, std::nullopt, FileProblem::NotRegular},
      {"folder", 100, std::nullopt, FileProblem::Folder},
      {"missing", 100, std::nullopt, FileProblem::Missing},
      {"loop", 100, std::nullopt, FileProblem::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
    FileError error;
    FileIdentity identity;
    const auto bytes = ReadFileBounded(f.File(c.name), c.cap, &error, &identity);
    EXPECT_EQ(bytes, c.bytes);
    if (bytes) {
      EXPECT_EQ(identity.size, bytes->size());
      EXPECT_EQ(identity, IdentifyFile(f.File(c.name)));
    } else {
      EXPECT_EQ(error.problem, c.problem);
      EXPECT_FALSE(error.reason.empty());
    }
    // The same into a buffer that holds more than the file.
    Bytes into(16, 0xEE);
    FileError intoError;
    EXPECT_EQ(ReadFileBoundedInto(f.File(c.name), c.cap, into, &intoError), bytes.has_value());
    if (bytes)
      EXPECT_EQ(into, *bytes);
    else
      EXPECT_EQ(intoError.problem, c.problem);
  }
  EXPECT_EQ(ReadOnlyFile::Open(f.File("fifo")), nullptr);
  EXPECT_EQ(ReadOnlyFile::Open(f.File("zeros")), nullptr);
  const auto huge = ReadOnlyFile::Open(f.File("huge"));
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->Size(), std::uint64_t{64} << 30);
  std::uint8_t two[3] = {9, 9, 9};
  EXPECT_EQ(huge->ReadAt(1, 3, two), 3u);
  EXPECT_EQ(two[0], 'b');
  EXPECT_EQ(two[1], 0);
}

TEST(ReadFaults, AFileChangedSinceItWasReadIsToldApart) {
  testing::FaultFolder f;
  const std::string path = f.File("D_Sav01.S9");
  ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1)));
  FileIdentity read;
  ASSERT_TRUE(ReadFileBounded(path, 100, nullptr, &read));
  EXPECT_FALSE(FileChangedSince(path, read));

  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"same size, other time",
       [&] {
         const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000, 5}};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       }},
      {"other size", [&] { fs::resize_file(path, 50); }},
      {"replaced", [&] { ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1))); }},
      {"removed", [&] { fs::remove(path); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1), &read));
    EXPECT_FALSE(FileChangedSince(path, read));
    c.make();
    EXPECT_TRUE(FileChangedSince(path, read));
  }
}

}  // namespace
}  // namespace s9
