// The parts under the commands: the lossless text form and the file walker.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include "common/FileIo.h"
#include "common/Paths.h"
#include "tests/tools/wright/Fixtures.h"
#include "tests/tools/wright/WrightRun.h"
#include "tools/wright/LosslessText.h"
#include "tools/wright/Walker.h"

namespace wright::testing {
namespace {

TEST(LosslessText, EveryByteStringComesBack) {
  struct Case {
    std::string big5;
    std::string text;
  };
  const Case cases[] = {
      {"", ""},
      {"abc 12", "abc 12"},
      {"\xB1\xE4\xBE\xDE", "曹操"},
      {"\xBC\x42\xB3\xC6", "刘备"},  // 劉備, shown simplified
      {"A\xA4", "A\\xA4"},           // a lone lead byte at the end
      {"\xA4\n", "\\xA4\\x0A"},      // a lead byte before a control byte
      {"a\\b", "a\\\\b"},            // the escape character itself
      {std::string("\x01\x7F\xFF", 3), "\\x01\\x7F\\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Big5ToText(c.big5), c.text);
    EXPECT_EQ(TextToBig5(c.text), c.big5);
  }
  // Every pair of bytes, not only the ones above.
  for (int lead = 0x80; lead <= 0xFF; ++lead)
    for (int trail = 0; trail <= 0xFF; trail += 3) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail), 'x'};
      ASSERT_EQ(TextToBig5(Big5ToText(bytes)), bytes) << lead << " " << trail;
    }
}

TEST(LosslessText, RefusesBrokenEscapesAndCharactersBig5Lacks) {
  for (const char* text : {"\\", "\\x4", "\\xG0", "\\n", "\xE6\x9B", "😀"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(TextToBig5(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

class WrightWalker : public WrightTest {};

TEST_F(WrightWalker, FoldersAreWalkedSortedOnlyWhenAsked) {
  std::filesystem::create_directories("d/b");
  for (const char* name : {"d/z", "d/b/y", "d/a", "top"}) std::ofstream(name) << "x";
  std::string error;
  auto files = ExpandInputs({"top", "d"}, true, error);
  ASSERT_TRUE(files) << error;
  // Joined as the system joins them ("d\\a" on Windows).
  const auto joined = [](std::initializer_list<const char*> parts) {
    std::filesystem::path path;
    for (const char* part : parts) path /= part;
    return s9::Utf8FromPath(path);
  };
  EXPECT_EQ(*files, (std::vector<std::string>{"top", joined({"d", "a"}), joined({"d", "b", "y"}),
                                              joined({"d", "z"})}));
  // A CJK folder and file are found by their own names.
  const std::string cjk = "三国志9存档";
  std::filesystem::create_directories(s9::PathFromUtf8(cjk));
  ASSERT_FALSE(s9::WriteFileSafely(cjk + "/曹操.S9", CleanSave(savewright::SaveVariant::Base)));
  files = ExpandInputs({cjk}, true, error);
  ASSERT_TRUE(files) << error;
  EXPECT_EQ(*files, std::vector<std::string>{
                        s9::Utf8FromPath(s9::PathFromUtf8(cjk) / s9::PathFromUtf8("曹操.S9"))});
  // And wright reads it by that name.
  const Outcome info = Wright({"info", cjk + "/曹操.S9"});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("base save"), std::string::npos) << info.out;
  EXPECT_FALSE(ExpandInputs({"d"}, false, error));
  EXPECT_EQ(error, "d: a folder (give --recursive to work on the files below it)");
  EXPECT_FALSE(ExpandInputs({"nothing"}, true, error));
  EXPECT_EQ(error, "nothing: no such file or folder");
}

TEST(Walker, ResultsComeInOrderFromManyThreads) {
  std::mutex mutex;
  std::condition_variable joined;
  std::set<std::thread::id> threads;
  const auto results = RunInParallel(200, 4, [&](std::size_t i) {
    {
      std::unique_lock lock(mutex);
      threads.insert(std::this_thread::get_id());
      joined.notify_all();
      // The first item waits for a second thread to take work, so one
      // thread cannot finish them all while the others are still starting
      // (slow under Wine); it waits no longer than a second.
      if (i == 0)
        joined.wait_for(lock, std::chrono::seconds(1), [&] { return threads.size() > 1; });
    }
    // Later items finish first if the order came from completion.
    std::this_thread::sleep_for(std::chrono::microseconds(200 - i));
    return std::to_string(i);
  });
  ASSERT_EQ(results.size(), 200u);
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], std::to_string(i));
  EXPECT_GT(threads.size(), 1u);
  EXPECT_TRUE(RunInParallel(0, 4, [](std::size_t) { return std::string("x"); }).empty());
  const auto thrown = RunInParallel(3, 2, [](std::size_t i) -> std::string {
    if (i == 1) throw std::out_of_range("bad offset");
    return "ok";
  });
  EXPECT_EQ(thrown, (std::vector<std::string>{"ok", "error: bad offset\n", "ok"}));
}

}  // namespace
}  // namespace wright::testing
