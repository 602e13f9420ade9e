// Reading files that are not what a reader expects: the bounded reader
// takes a regular file of at most its cap and refuses everything else at
// once, without blocking and without taking it into memory.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/FileIo.h"
#include "tests/common/faults/FileSystemFaults.h"
#ifdef _WIN32
#include "common/win32/WideText.h"
#endif

namespace s9 {
namespace {

namespace fs = std::filesystem;

// (Wine's files stop short of 64 GiB; 2 GiB is as huge for the reader.)
#ifdef _WIN32
constexpr std::uint64_t kHuge = std::uint64_t{2} << 30;
#else
// The cast comes before the shift because 64 << 30 is 2 to the power 36, too large for a 32-bit
// int.
constexpr std::uint64_t kHuge = std::uint64_t{64} << 30;
#endif

TEST(ReadFaults, OnlyARegularFileWithinTheCapIsRead) {
  testing::FaultFolder f;
  { std::ofstream(f.File("small"), std::ios::binary) << "abc"; }
  fs::create_directory(f.File("folder"));
  { std::ofstream(f.File("huge"), std::ios::binary) << "ab"; }
  fs::resize_file(f.File("huge"), kHuge);  // sparse: no room taken
#ifdef _WIN32
  // Windows finds its devices by name in every folder: "NUL" is no file.
  const char* const device = "NUL";
#else
  // The link leads to a device that never runs out of zeros, so a reader without the file type
  // check could go on reading without end.
  const char* const device = "zeros";
  // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(f.File("fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", f.File("zeros"));
  // The link points to itself, so resolving it fails with an error that is neither a missing file
  // nor a wrong file type.
  fs::create_symlink("loop", f.File("loop"));
#endif

  struct Case {
    const char* name;
    std::size_t cap;
    std::optional<Bytes> bytes;
    FileProblem problem;
  };
  // The two cases for the 3-byte file fix the cap as inclusive: cap 3 reads it, cap 2 refuses it.
  const Case cases[] = {
      {"small", 3, Bytes{'a', 'b', 'c'}, {}},
      {"small", 2, std::nullopt, FileProblem::TooLarge},
      {"huge", 100'000, std::nullopt, FileProblem::TooLarge},
      {device, 100, std::nullopt, FileProblem::NotRegular},
      {"folder", 100, std::nullopt, FileProblem::Folder},
      {"missing", 100, std::nullopt, FileProblem::Missing},
#ifndef _WIN32
      {"fifo", 100, std::nullopt, FileProblem::NotRegular},
      {"loop", 100, std::nullopt, FileProblem::Other},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
    // Declared inside the loop, so a problem left by one case cannot satisfy the next.
    FileError error;
    FileIdentity identity;
    const auto bytes = ReadFileBounded(f.File(c.name), c.cap, &error, &identity);
    EXPECT_EQ(bytes, c.bytes);
    if (bytes) {
      EXPECT_EQ(identity.size, bytes->size());
      // The identity taken during the read must equal one taken from the path afterwards, or an
      // untouched file would look changed.
      EXPECT_EQ(identity, IdentifyFile(f.File(c.name)));
    } else {
      EXPECT_EQ(error.problem, c.problem);
      EXPECT_FALSE(error.reason.empty());
    }
    // The same into a buffer that holds more than the file.
    Bytes into(16, 0xEE);
    FileError intoError;
    // The buffer starts with 16 bytes of 0xEE, so equality with the 3-byte result also proves that
    // it was shrunk and no old byte remained.
    EXPECT_EQ(ReadFileBoundedInto(f.File(c.name), c.cap, into, &intoError), bytes.has_value());
    if (bytes)
      EXPECT_EQ(into, *bytes);
    else
      EXPECT_EQ(intoError.problem, c.problem);
  }
  EXPECT_EQ(ReadOnlyFile::Open(f.File(device)), nullptr);
#ifndef _WIN32
  EXPECT_EQ(ReadOnlyFile::Open(f.File("fifo")), nullptr);
#endif
  const auto huge = ReadOnlyFile::Open(f.File("huge"));
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->Size(), kHuge);
  std::uint8_t two[3] = {9, 9, 9};
  // The file holds "ab" followed by the zeros that resize_file added, so three bytes from offset 1
  // are 'b', 0, 0. The array starts as 9s to show that the zero was really read.
  EXPECT_EQ(huge->ReadAt(1, 3, two), 3u);
  EXPECT_EQ(two[0], 'b');
  EXPECT_EQ(two[1], 0);
}

TEST(ReadFaults, AFileChangedSinceItWasReadIsToldApart) {
  testing::FaultFolder f;
  const std::string path = f.File("D_Sav01.S9");
  // WriteFileSafely gives a result that tests false on success, hence ASSERT_FALSE.
  ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1)));
  FileIdentity read;
  ASSERT_TRUE(ReadFileBounded(path, 100, nullptr, &read));
  EXPECT_FALSE(FileChangedSince(path, read));

  struct Change {
    const char* name;
    // Returns void because the ASSERT macros inside the lambdas expand to a plain return; a
    // failure there leaves the lambda, not the test.
    std::function<void()> make;
  };
  // The replacement writes the same 100 bytes again, so comparing size or contents could not
  // reveal it.
  const Change changes[] = {
      {"same size, other time",
       [&] {
#ifdef _WIN32
         HANDLE h = CreateFileW(win32::WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
         ASSERT_NE(h, INVALID_HANDLE_VALUE);
         FILETIME time{};
         time.dwLowDateTime = 5;
         time.dwHighDateTime = 0x01000000;
         SetFileTime(h, nullptr, nullptr, &time);
         CloseHandle(h);
#else
         // UTIME_OMIT leaves the access time alone; only the modification time moves, while the
         // size stays 100.
         const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000, 5}};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
#endif
       }},
      {"other size", [&] { fs::resize_file(path, 50); }},
      {"replaced", [&] { ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1))); }},
      {"removed", [&] { fs::remove(path); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Restores the 100-byte file and refreshes the identity, so each change is judged alone.
    // Without it the 50 bytes left by the resize would already count as a change in the next case.
    ASSERT_FALSE(WriteFileSafely(path, Bytes(100, 1), &read));
    EXPECT_FALSE(FileChangedSince(path, read));
    c.make();
    // Holds for the removed file too: a path with nothing behind it counts as changed.
    EXPECT_TRUE(FileChangedSince(path, read));
  }
}

}  // namespace
}  // namespace s9
