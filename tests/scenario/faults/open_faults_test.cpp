// Opening and reloading files a scenario cannot be: a file far larger than
// any scenario (a video picked through "All files") is refused with the size
// message without being read into memory whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"
#include "tests/common/faults/FileSystemFaults.h"
#include "tools/fixtures/ScenarioSample.h"

namespace scenwright {
namespace {

using s9::testing::FaultFolder;

// A sparse file: it takes no room on the disk but reads as `size` zero bytes.
void MakeHuge(const std::string& path, std::uintmax_t size) {
  { std::ofstream(path, std::ios::binary); }
  std::filesystem::resize_file(path, size);
}

#ifdef _WIN32
constexpr std::uintmax_t kHuge = std::uintmax_t{2} << 30;  // as huge, where Wine's files stop
#else
constexpr std::uintmax_t kHuge = std::uintmax_t{1} << 40;
#endif

TEST(ScenarioOpenFaults, AHugeFileIsRefusedBySizeWithoutBeingRead) {
  FaultFolder f;
  const std::string path = f.File("D_Sce001.s9");
  MakeHuge(path, kHuge);
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  services.QueueOpen(path);
  form.Open1Click();
  EXPECT_EQ(log.str(), "box 错误 | 错误：剧本文件无效或已损坏。\n");
  EXPECT_TRUE(form.Closed());
  EXPECT_LE(form.Document().Buffer().size(), kScenarioFileSize + 1);
}

TEST(ScenarioOpenFaults, AFileThatGrowsHugeBeforeReloadIsRefusedAndTheDocumentKept) {
  FaultFolder f;
  const std::string path = f.File("D_Sce001.s9");
  const s9::Bytes sample = fixtures::SampleScenario().Bytes();
  ASSERT_FALSE(s9::WriteFileSafely(path, sample));
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  services.QueueOpen(path);
  form.Open1Click();
  ASSERT_TRUE(form.Document().Usable());
  log.str("");
  MakeHuge(path, kHuge);
  form.Reload1Click();
  EXPECT_NE(log.str().find("box 错误 | 无法重新载入 D_Sce001.s9："), std::string::npos)
      << log.str();
  EXPECT_EQ(form.Document().Buffer(), sample);
}

}  // namespace
}  // namespace scenwright
