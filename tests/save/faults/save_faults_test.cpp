// Savewright's writes where the file system refuses them: a refused save
// keeps the old file byte for byte and says why, and the settings written at
// exit never damage the settings file they replace.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "tests/common/faults/FileSystemFaults.h"
#include "tests/common/faults/WriteRefusals.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

using s9::testing::FaultFolder;
using s9::testing::ReadBytes;
using s9::testing::WriteRefusal;
using s9::testing::WriteRefusals;

// One run of the program in its own folder. The constructor writes the settings file before the
// window exists, because start reads it; main stays null until Start. Member order matters:
// services writes to log, and main, declared last, is destroyed first, while both still live.
struct Frame {
  FaultFolder f;
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};
  std::unique_ptr<MainWindow> main;

  explicit Frame(const std::string& settings = "C:\\Game\r\n") {
    services.SetCurrentFolder(f.Path().string());
    Write(f.File("SAVEWRIGHT.INI"), settings);
  }
  // The check sits in a void function because an ASSERT macro returns from where it stands, which
  // a constructor does not allow. A failure here ends Write alone, not the test.
  static void Write(const std::string& path, const std::string& text) {
    ASSERT_FALSE(s9::WriteFileSafely(
        path, s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
  }
  void Start() {
    main = CreateSavewright(services);
    log.str("");
  }
  void Open(const std::string& path) {
    services.QueueOpen(path);
    main->Command(138);
    ASSERT_TRUE(main->Document().IsLoaded()) << log.str();
    log.str("");
  }
};

const std::vector<WriteRefusal> kFaults = WriteRefusals("saves", 512 * 1024);

TEST(SaveFaults, ARefusedSaveKeepsTheOldFileAndSaysWhy) {
  std::string skipped;
  for (SaveVariant variant : {SaveVariant::Base, SaveVariant::Extended}) {
    for (const WriteRefusal& fault : kFaults) {
      SCOPED_TRACE(std::string(fault.name) +
                   (variant == SaveVariant::Base ? " base" : " extended"));
      Frame frame;
      frame.Start();
      const std::string folder = fault.folder(frame.f);
      if (folder.empty()) {
        // A fault that cannot be set up is noted and passed over so that the others still run; the
        // skip comes only after the loops. A name may be noted twice, once for each variant.
        skipped += std::string(fault.name) + "; ";
        continue;
      }
      const std::string path = folder + "/D_Sav01.S9";
      // The save is written, read back and opened while the folder still accepts writes; only then
      // does the refusal begin, so that it meets command 139 and not the preparation.
      ASSERT_TRUE(fixtures::SaveFileBuilder(variant).WriteTo(path));
      const s9::Bytes old = ReadBytes(path);
      frame.Open(path);
      if (!fault.refuse(frame.f, folder, path)) {
        skipped += std::string(fault.name) + "; ";
        continue;
      }
      frame.main->Document().Force(3).SetMoney(777);
      // Listed once the refusal is in place, so a file it may have created is not mistaken for one
      // the save left behind.
      const auto names = FaultFolder::Names(folder);

      frame.main->Command(139);
      const std::string box = frame.log.str();
      // rfind from position 0 can match only at the start; the full text is compared just for a
      // fault with a known reason.
      EXPECT_EQ(box.rfind("box 保存存档 | 存档失败!\n", 0), 0u) << box;
      if (fault.reason) {
        EXPECT_EQ(box, std::string("box 保存存档 | 存档失败!\n") + fault.reason + "\n");
      }
      EXPECT_EQ(ReadBytes(path), old);
      // The run's first save keeps the old file, beside it where the folder takes it.
      std::vector<std::string> after = FaultFolder::Names(folder);
      // std::erase returns how many entries it removed: 1 has the backup's bytes checked, 0 is
      // accepted too. It also makes the lists comparable: {D_Sav01.S9, D_Sav01.S9.bak} becomes
      // {D_Sav01.S9}.
      if (std::erase(after, "D_Sav01.S9.bak")) {
        EXPECT_EQ(ReadBytes(path + ".bak"), old);
      }
      EXPECT_EQ(after, names);  // no temporary file left behind
      // The refused edit must stay in the open document, so that it can be saved again.
      EXPECT_EQ(frame.main->Document().Force(3).Money(), 777u);
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << "cannot be made here: " << skipped;
}

#ifndef _WIN32
TEST(SaveFaults, AWriteThatStopsPartWayKeepsTheOldFileAndTheNextSaveWritesTheEdit) {
  Frame frame;
  frame.Start();
  const std::string path = frame.f.File("D_Sav01.S9");
  ASSERT_TRUE(fixtures::SaveFileBuilder(SaveVariant::Extended).WriteTo(path));
  const s9::Bytes old = ReadBytes(path);
  frame.Open(path);
  // The run's first save makes the backup; the write that stops below is the save's own.
  frame.main->Command(139);
  frame.log.str("");
  // Edited only after the first save, so old is still what the file and its backup should hold;
  // that first save must therefore write the unedited document back byte for byte.
  frame.main->Document().Force(3).SetMoney(777);
  {
    s9::testing::WriteLimit limit(100'000);
    frame.main->Command(139);
  }
  EXPECT_EQ(frame.log.str(), "box 保存存档 | 存档失败!\nFile too large\n");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(ReadBytes(path + ".bak"), old);

  frame.log.str("");
  frame.main->Command(139);
  EXPECT_EQ(frame.log.str(), "box 保存存档 | 存档完毕!\n");
  // Read through a second document, since the one in memory holds 777 whether or not the file
  // does.
  SaveDocument reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(reread.Force(3).Money(), 777u);
}
#endif

#ifndef _WIN32
TEST(SaveFaults, ABackupThatCannotBeWrittenStopsTheSaveAndSaysWhy) {
  Frame frame;
  frame.Start();
  const std::string path = frame.f.File("D_Sav01.S9");
  ASSERT_TRUE(fixtures::SaveFileBuilder(SaveVariant::Extended).WriteTo(path));
  const s9::Bytes old = ReadBytes(path);
  frame.Open(path);
  frame.main->Document().Force(3).SetMoney(777);
  {
    // Too small for the backup, beside the file or in the backup folder.
    s9::testing::WriteLimit limit(100'000);
    frame.main->Command(139);
  }
  const std::string box = frame.log.str();
  // Only the start is compared: what follows the semicolon is left open.
  EXPECT_EQ(
      box.rfind("box 保存存档 | 存档失败!\n未能先备份旧文件：" + path + ".bak: File too large; ",
                0),
      0u)
      << box;
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));

  frame.log.str("");
  frame.main->Command(139);
  EXPECT_EQ(frame.log.str(), "box 保存存档 | 存档完毕!\n");
  // The refused attempt must not use up the run's backup: the next save still makes it, from the
  // old bytes and not the edited ones.
  EXPECT_EQ(ReadBytes(path + ".bak"), old);
}
#endif

TEST(SaveFaults, SettingsThatCannotBeWrittenAtExitStayAsTheyWere) {
  const std::string settings = "C:\\Game\r\nD:\\Saves";
  // Each way the settings file refuses the write at exit; a limit, where
  // one is set, lasts until the program has ended.
  struct Refusal {
    const char* name;
    std::function<bool(FaultFolder&, const std::string& path)> make;
  };
  const Refusal refusals[] = {
      {"read-only settings file",
       [](FaultFolder& f, const std::string& path) { return f.MakeReadOnly(path); }},
#ifdef _WIN32
      {"settings file held open without write sharing",
       [](FaultFolder& f, const std::string& path) { return f.HoldOpen(path); }},
#endif
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Frame frame(settings);
    frame.Start();
    const std::string path = frame.f.File("SAVEWRIGHT.INI");
    if (!refusal.make(frame.f, path)) GTEST_SKIP() << "cannot make: " << refusal.name;
    frame.main->Command(105);
    EXPECT_TRUE(frame.main->Ended());
    EXPECT_EQ(frame.log.str(), "");  // a settings file that cannot be written is not reported
    EXPECT_EQ(ReadBytes(path), s9::Bytes(settings.begin(), settings.end()));
  }
#ifndef _WIN32
  SCOPED_TRACE("write stops part way");
  Frame frame(settings);
  frame.Start();
  const std::string path = frame.f.File("SAVEWRIGHT.INI");
  {
    // The settings are 17 bytes long, so writing them straight over the file would leave only the
    // first 4, C:\G.
    s9::testing::WriteLimit limit(4);
    frame.main->Command(105);
  }
  EXPECT_TRUE(frame.main->Ended());
  EXPECT_EQ(frame.log.str(), "");
  EXPECT_EQ(ReadBytes(path), s9::Bytes(settings.begin(), settings.end()));
#endif
}

// What start makes of settings files a player's disk may hold.
struct SettingsCase {
  const char* name;
  std::string text;
  bool asked;        // whether the folder browser asks for the game folder
  std::string save;  // the save folder taken
};

TEST(SaveFaults, DamagedSettingsFilesAskForTheGameFolderInsteadOfUsingGarbage) {
  // A line ends at a zero byte, and each line is judged by itself: an empty or over-long first
  // line brings up the question, yet a usable second line is still taken. The binary case's first
  // line is cut to three bytes, which still count as a folder, so nothing is asked. The explicit
  // lengths 10 and 14 keep the zeros, where a plain literal would stop; the 10 includes the
  // literal's closing zero.
  const SettingsCase cases[] = {
      {"no lines", "", true, ""},
      {"over-long first line", std::string(300, 'x') + "\r\nD:\\Saves", true, "D:\\Saves"},
      {"over-long lines only", std::string(1 << 20, 'x'), true, ""},
      {"breaks only", "\r\n\r\n\n\r", true, ""},
      {"binary bytes", std::string("\xFF\xFE\x01\x00\x80\r\n\x81\x40", 10), false, "\x81\x40"},
      {"zero first", std::string("\0C:\\Game\r\nD:\\S", 14), true, "D:\\S"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(c.text);
    frame.services.QueueFolder("E:\\San9");
    frame.Start();
    EXPECT_EQ(frame.services.LastFolderPrompt().empty(), !c.asked);
    EXPECT_EQ(frame.main->Folders().saveFolder, c.save);
    if (c.asked) {
      EXPECT_EQ(frame.main->Folders().gameFolder, "E:\\San9");
    }
  }
}

TEST(SaveFaults, ASettingsFileThatIsAFolderCountsAsMissingAndSurvivesExit) {
  Frame frame;
  // The constructor has already written a plain file here, and a folder cannot be created over it.
  std::filesystem::remove(frame.f.File("SAVEWRIGHT.INI"));
  std::filesystem::create_directory(frame.f.File("SAVEWRIGHT.INI"));
  frame.services.QueueFolder("E:\\San9");
  frame.Start();
  EXPECT_EQ(frame.services.LastFolderPrompt(), "请确定三国志9的安装路径");
  EXPECT_EQ(frame.main->Folders().gameFolder, "E:\\San9");
  frame.main->Command(105);
  EXPECT_EQ(frame.log.str(), "");
  EXPECT_TRUE(std::filesystem::is_directory(frame.f.File("SAVEWRIGHT.INI")));
}

}  // namespace
}  // namespace savewright
