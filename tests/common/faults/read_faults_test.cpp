// Reading files that are not what a reader expects: a huge file read up to a
// limit costs no more than the limit.
#include <gtest/gtest.h>

#include <fstream>

#include "common/FileIo.h"
#include "tests/common/faults/FileSystemFaults.h"

namespace s9 {
namespace {

TEST(ReadFaults, AHugeFileIsReadOnlyUpToTheLimit) {
  testing::FaultFolder f;
  const std::string path = f.File("huge");
  { std::ofstream(path, std::ios::binary) << "ab"; }
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse: no room taken
  const auto head = ReadFileUpTo(path, 100'000);
  ASSERT_TRUE(head.has_value());
  ASSERT_EQ(head->size(), 100'000u);
  EXPECT_EQ((*head)[0], 'a');
  EXPECT_EQ((*head)[1], 'b');
  EXPECT_EQ((*head)[99'999], 0);

  const std::string small = f.File("small");
  { std::ofstream(small, std::ios::binary) << "abc"; }
  EXPECT_EQ(ReadFileUpTo(small, 100'000), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(ReadFileUpTo(small, 2), (Bytes{'a', 'b'}));
  EXPECT_FALSE(ReadFileUpTo(f.File("missing"), 10).has_value());
}

}  // namespace
}  // namespace s9
