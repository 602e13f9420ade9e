/*
 * Saves through a symbolic link and checks that the new bytes reach the file it points to while
 * the link itself stays a link.
 */
#include "common/FileIo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace s9 {
namespace {

// (Wine makes no symbolic links, so this runs on POSIX only.)
#ifndef _WIN32
TEST(FileIo, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("wright-link-" + std::to_string(::getpid()));
  // A run that was cut short may have left a folder of this name, since process ids are used
  // again.
  fs::remove_all(folder);
  fs::create_directories(folder / "saves");
  fs::path target = folder / "saves" / "D_Sav01.S9";
  fs::path link = folder / "D_Sav01.S9";
  ASSERT_FALSE(WriteFileSafely(target.string(), Bytes{1, 2, 3}));
  fs::create_symlink(target, link);

  ASSERT_FALSE(WriteFileSafely(link.string(), Bytes{4, 5}));

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(target.string()), (Bytes{4, 5}));
  EXPECT_EQ(ReadWholeFile(link.string()), (Bytes{4, 5}));
  fs::remove_all(folder);
}
#endif

}  // namespace
}  // namespace s9
