// Saving a scenario where the file system refuses the write: the old file
// keeps every byte, the error box gives the system's reason, the status line
// and the document stay as they were, and the next save that can be written
// writes the edit.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/ScriptedServices.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/pages/MainForm.h"
#include "tests/common/faults/FileSystemFaults.h"
#include "tests/common/faults/WriteRefusals.h"
#include "tools/fixtures/ScenarioSample.h"

namespace scenwright {
namespace {

using s9::testing::FaultFolder;
using s9::testing::WriteRefusal;
using s9::testing::WriteRefusals;

const std::vector<WriteRefusal> kFaults = WriteRefusals("disk", 1024 * 1024);

// The order of the members matters. C++ builds them as declared, and services takes log while form
// takes services, so each must stand after the one it uses.
struct Editor {
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};
  TForm1 form{services};

  // The log is emptied last, so later checks see just what a save reports. A failed ASSERT here
  // leaves Open but not the test that called it.
  void Open(const std::string& path) {
    services.QueueOpen(path);
    form.Open1Click();
    ASSERT_TRUE(form.Document().Usable());
    log.str("");
  }
};

// The gold of the first force, as an offset from the start of the file.
constexpr std::size_t kGold = kForceBlock.first + fields::force::kGold.offset;

TEST(ScenarioSaveFaults, ARefusedSaveKeepsTheOldFileAndTheDocument) {
  const s9::Bytes sample = fixtures::SampleScenario().Bytes();
  std::string skipped;
  for (const WriteRefusal& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    FaultFolder f;
    const std::string folder = fault.folder(f);
    const std::string path = folder + "/D_Sce001.s9";
    // Must come before anything is written: with an empty folder the path above would be
    // "/D_Sce001.s9", in the root of the file system.
    if (folder.empty()) {
      skipped += std::string(fault.name) + ": cannot be made here; ";
      continue;
    }
    ASSERT_FALSE(s9::WriteFileSafely(path, sample));
    Editor editor;
    editor.Open(path);
    // The refusal is set up after the file was written and opened, since both steps need a folder
    // that still works.
    if (!fault.refuse(f, folder, path)) {
      skipped += std::string(fault.name) + ": cannot be made here; ";
      continue;
    }
    // The edit makes the document differ from the file, so the checks below can tell an untouched
    // file from a written one.
    editor.form.Document().SetU32(kGold, 4321);
    const s9::Bytes edited = editor.form.Document().Buffer();
    const std::string status = editor.form.StaBar.Text();
    const auto names = FaultFolder::Names(folder);

    editor.form.Save1Click();
    const std::string box = editor.log.str();
    // rfind with position 0 tests whether the text starts this way; the system's reason follows
    // it.
    EXPECT_EQ(box.rfind("box 错误 | 无法保存文件 D_Sce001.s9：", 0), 0u) << box;
    // A fault may come without a fixed reason, and searching for a null pointer would be
    // undefined.
    if (fault.reason) {
      EXPECT_NE(box.find(fault.reason), std::string::npos) << box;
    }
    EXPECT_EQ(s9::testing::ReadBytes(path), sample);
    EXPECT_EQ(editor.form.StaBar.Text(), status);
    EXPECT_EQ(editor.form.Document().Buffer(), edited);
    // The run's first save keeps the old file, beside it where the folder takes it.
    std::vector<std::string> after = FaultFolder::Names(folder);
    // std::erase returns how many names it removed, so the backup's content is checked only if
    // there is one. Taking it out of the list lets the rest be compared with the names from before
    // the save.
    if (std::erase(after, "D_Sce001.s9.bak")) {
      EXPECT_EQ(s9::testing::ReadBytes(path + ".bak"), sample);
    }
    EXPECT_EQ(after, names);  // no temporary file left behind
  }
  // Placed after the loop so that the faults that can be made here are still tested. A check that
  // failed earlier still makes the whole test fail.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

#ifndef _WIN32
TEST(ScenarioSaveFaults, AWriteThatStopsPartWayKeepsTheOldFileAndTheNextSaveWritesTheEdit) {
  FaultFolder f;
  const s9::Bytes sample = fixtures::SampleScenario().Bytes();
  const std::string path = f.File("D_Sce001.s9");
  ASSERT_FALSE(s9::WriteFileSafely(path, sample));
  Editor editor;
  editor.Open(path);
  // The run's first save makes the backup; the write that stops below is the save's own.
  editor.form.Save1Click();
  const s9::Bytes saved = s9::testing::ReadBytes(path);
  editor.log.str("");
  editor.form.Document().SetU32(kGold, 4321);
  {
    // The limit has a block of its own, so it is gone before the files are read and before the
    // next save.
    s9::testing::WriteLimit limit(100'000);
    editor.form.Save1Click();
  }
  EXPECT_EQ(editor.log.str(), "box 错误 | 无法保存文件 D_Sce001.s9：File too large\n");
  EXPECT_EQ(s9::testing::ReadBytes(path), saved);
  EXPECT_EQ(FaultFolder::Names(f.Path()),
            (std::vector<std::string>{"D_Sce001.s9", "D_Sce001.s9.bak"}));
  // The backup comes from the first save and must not be replaced or damaged by the one that
  // failed.
  EXPECT_EQ(s9::testing::ReadBytes(path + ".bak"), sample);

  editor.log.str("");
  editor.form.Save1Click();
  EXPECT_EQ(editor.log.str(), "");
  EXPECT_EQ(s9::testing::ReadBytes(path), editor.form.Document().Buffer());
  EXPECT_EQ(s9::ReadU32(s9::testing::ReadBytes(path), kGold), 4321u);
}
#endif

#ifndef _WIN32
TEST(ScenarioSaveFaults, ABackupThatCannotBeWrittenStopsTheSaveAndSaysWhy) {
  FaultFolder f;
  const s9::Bytes sample = fixtures::SampleScenario().Bytes();
  const std::string path = f.File("D_Sce001.s9");
  ASSERT_FALSE(s9::WriteFileSafely(path, sample));
  Editor editor;
  editor.Open(path);
  editor.form.Document().SetU32(kGold, 4321);
  const std::string status = editor.form.StaBar.Text();
  {
    // Too small for the backup, beside the file or in the backup folder.
    s9::testing::WriteLimit limit(100'000);
    editor.form.Save1Click();
  }
  // Just the start is compared, because after "; " comes the reason for the second backup place,
  // whose path is not known here.
  const std::string box = editor.log.str();
  EXPECT_EQ(box.rfind("box 错误 | 无法保存文件 D_Sce001.s9：未能先备份旧文件：" + path +
                          ".bak: File too large; ",
                      0),
            0u)
      << box;
  EXPECT_EQ(s9::testing::ReadBytes(path), sample);
  EXPECT_EQ(FaultFolder::Names(f.Path()), std::vector<std::string>{"D_Sce001.s9"});
  EXPECT_EQ(editor.form.StaBar.Text(), status);

  // A failed backup must not count as made. This save still has to create it from the file on
  // disk, so the backup holds the sample while the file holds 4321.
  editor.log.str("");
  editor.form.Save1Click();
  EXPECT_EQ(editor.log.str(), "");
  EXPECT_EQ(s9::testing::ReadBytes(path + ".bak"), sample);
  EXPECT_EQ(s9::ReadU32(s9::testing::ReadBytes(path), kGold), 4321u);
}
#endif

#ifndef _WIN32
TEST(ScenarioSaveFaults, SaveAsOntoAFullFileSystemCreatesNothingAndKeepsThePath) {
  FaultFolder f;
  // The scenario has to be larger than these 65536 bytes for the save to run out of space. An
  // empty path means that the mount failed.
  const std::string disk = f.MountSmall("disk", 64 * 1024);
  if (disk.empty()) GTEST_SKIP() << "cannot mount a small file system";
  const std::string path = f.File("D_Sce001.s9");
  ASSERT_FALSE(s9::WriteFileSafely(path, fixtures::SampleScenario().Bytes()));
  Editor editor;
  editor.Open(path);
  editor.services.QueueSave(disk + "/D_Sce021.S9");
  editor.form.SaveAsClick();
  EXPECT_NE(editor.log.str().find("No space left on device"), std::string::npos)
      << editor.log.str();
  EXPECT_TRUE(FaultFolder::Names(disk).empty());
  // Still the bare name from opening: the new path must not be taken over when the write fails.
  EXPECT_EQ(editor.form.Document().Path(), "D_Sce001.s9");
}
#endif

}  // namespace
}  // namespace scenwright
