#include "tests/tools/wright/WrightRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/FileIo.h"
#include "tools/wright/Commands.h"

namespace wright::testing {
namespace fs = std::filesystem;

namespace {

// Made absolute while the test still runs where it started: a path such as
// "/work/..." names another drive once the test is in its own folder on
// Windows.
fs::path SourceDir() {
  static const fs::path source = [] {
    const char* dir = std::getenv("WRIGHT_SOURCE_DIR");
    return fs::absolute(dir ? fs::path(dir) : fs::path(WRIGHT_TEST_SOURCE_DIR));
  }();
  return source;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string Outcome::Transcript() const {
  std::string text = out;
  if (!err.empty()) text += "--- stderr\n" + err;
  return text + "--- exit " + std::to_string(status) + "\n";
}

void WrightTest::SetUp() {
  dir_ =
      fs::temp_directory_path() / ("wright-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  SourceDir();
  previous_ = fs::current_path();
  // Files are named as a person in that folder names them, so outputs carry no temporary path.
  fs::current_path(dir_);
}

void WrightTest::TearDown() {
  fs::current_path(previous_);
  fs::remove_all(dir_);
}

Outcome WrightTest::Wright(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"wright"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = RunWright(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

void WrightTest::Golden(const std::string& name,
                        const std::vector<std::vector<std::string>>& runs) {
  std::string actual;
  for (const auto& args : runs) {
    std::string line = "$ wright";
    for (const std::string& a : args) line += " " + a;
    actual += line + "\n" + Wright(args).Transcript();
  }
  fs::path golden = SourceDir() / "tests/tools/wright/golden" / (name + ".out");
#ifdef _WIN32
  // Where Windows shows paths its own way ("mods\\b.s9"), NAME.win32.out
  // holds its output.
  const fs::path own = SourceDir() / "tests/tools/wright/golden" / (name + ".win32.out");
  if (fs::exists(own)) golden = own;
#endif
  if (std::getenv("WRIGHT_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; run with WRIGHT_UPDATE_GOLDEN=1";
  const std::string expected = ReadText(golden);
  if (actual != expected) {
    std::ofstream(dir_.parent_path() / (name + ".actual.out"), std::ios::binary) << actual;
    ADD_FAILURE() << "output differs from " << golden << "; actual output in "
                  << (dir_.parent_path() / (name + ".actual.out"));
  }
}

void WrightTest::CopySample(const std::string& name) {
  // Through the file layer: std::filesystem's copy over an existing file
  // fails on Windows, where it cannot tell two files apart by their numbers.
  const auto bytes = s9::ReadWholeFile((SourceDir() / "samples" / name).string());
  ASSERT_TRUE(bytes) << name;
  Write(name, *bytes);
}

void WrightTest::Write(const std::string& name, const s9::Bytes& bytes) {
  ASSERT_FALSE(s9::WriteFileSafely((dir_ / name).string(), bytes).has_value());
}

s9::Bytes WrightTest::Read(const std::string& name) const {
  return s9::ReadWholeFile((dir_ / name).string()).value_or(s9::Bytes());
}

}  // namespace wright::testing
