// Savewright's readers of outside files given what is no plain file — a pipe
// (whose open would wait for a writer for good), a device that never ends, a
// huge sparse file, a folder: each refuses it at once and shows the message
// its page has for a file it cannot read.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "common/FileIo.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainWindow.h"
#include "save/shell/PageHost.h"
#include "save/shell/SavePage.h"
#include "save/shell/WindowsPath.h"
#include "tests/common/faults/FileSystemFaults.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/FacePalette.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

namespace fs = std::filesystem;
using s9::testing::FaultFolder;

struct Special {
  const char* name;
  std::function<void(const std::string& path)> make;
};
// (Windows keeps its pipes and devices out of folders: a folder and a huge
// file are what a player's disk can hold there.)
const Special kSpecials[] = {
#ifndef _WIN32
    {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
#endif
    {"folder", [](const std::string& p) { fs::create_directory(p); }},
    {"huge sparse file",
     [](const std::string& p) {
       { std::ofstream(p, std::ios::binary) << "x"; }
#ifdef _WIN32
       fs::resize_file(p, std::uintmax_t{2} << 30);  // as huge, where Wine's files stop
#else
       fs::resize_file(p, std::uintmax_t{64} << 30);
#endif
     }},
};

// Which reader meets the special file, and what the person then sees.
struct Reader {
  const char* name;
  const char* file;  // in the start folder
  bool huge;         // whether a huge file is refused (faces are read as shown)
  std::function<void(FaultFolder&, s9::ui::ScriptedServices&, std::ostringstream&)> check;
};

void StartWith(FaultFolder& f, s9::ui::ScriptedServices& services) {
  services.SetCurrentFolder(f.Path().string());
  std::unique_ptr<MainWindow> main = CreateSavewright(services);
}

const Reader kReaders[] = {
    {"settings", "SAVEWRIGHT.INI", true,
     [](FaultFolder& f, s9::ui::ScriptedServices& services, std::ostringstream&) {
       StartWith(f, services);
       EXPECT_EQ(services.LastFolderPrompt(), "请确定三国志9的安装路径");
     }},
    {"palette", "image.inf", true,
     [](FaultFolder& f, s9::ui::ScriptedServices& services, std::ostringstream& log) {
       StartWith(f, services);
       const std::string box = "box aa | " + f.File("image.inf") + "\n";
       EXPECT_EQ(log.str(), box + box);
     }},
    {"faces", "game/G_FaceS.s9", false,
     [](FaultFolder& f, s9::ui::ScriptedServices& services, std::ostringstream& log) {
       StartWith(f, services);
       // The game folder is cleared with the first box, so the second names no folder.
       const std::string sep(1, kPathSeparator);
       EXPECT_EQ(log.str(), "box bb | " + f.File("game") + sep + "G_FaceS.s9\nbox bb | " + sep +
                                "G_FacSPK.s9\n");
     }},
    {"new-treasure import", "D_TItem.s9", true,
     [](FaultFolder& f, s9::ui::ScriptedServices& services, std::ostringstream& log) {
       services.SetCurrentFolder(f.Path().string());
       auto main = CreateSavewright(services);
       // A person reaches the import button on the treasures page of a loaded save.
       ASSERT_TRUE(main->Document().LoadFromBytes(fixtures::BlankSaveFile(SaveVariant::Base),
                                                  f.File("D_Sav01.S9")));
       main->Host().DocumentLoaded();
       main->Host().Tabs().UserSelectTab(5);
       log.str("");
       const std::string path = f.File("D_TItem.s9");
       services.RunModalActions = [&path](s9::ui::Dialog& dialog,
                                          const s9::ui::ScriptedServices::ModalAnswer&) {
         static_cast<s9::ui::Edit*>(dialog.FindControl("1007"))->SetText(path);
         dialog.FindControl("1")->UserClick();
       };
       services.QueueModal({"150", {}});
       main->Host().FindPage(135)->Items().Get(1069).UserClick();
       EXPECT_EQ(log.str(), "box 错误 | 导入文件无法打开,请确认路径是否正确或文件是否存在\n");
     }},
};

TEST(SpecialFiles, EachReaderRefusesWhatIsNoPlainFileAndSaysSo) {
  for (const Reader& reader : kReaders) {
    for (const Special& special : kSpecials) {
      if (!reader.huge && std::string(special.name) == "huge sparse file") continue;
      SCOPED_TRACE(std::string(reader.name) + ", " + special.name);
      FaultFolder f;
      ASSERT_TRUE(fixtures::WriteFaceFiles(f.File("game")));
      ASSERT_FALSE(s9::WriteFileSafely(f.File("image.inf"), fixtures::MakeImageInf()));
      const std::string settings = f.File("game") + "\r\n";
      ASSERT_FALSE(s9::WriteFileSafely(
          f.File("SAVEWRIGHT.INI"),
          s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(settings.data()),
                            settings.size())));
      fs::remove(f.File(reader.file));
      special.make(f.File(reader.file));
      std::ostringstream log;
      s9::ui::ScriptedServices services(log);
      reader.check(f, services, log);
    }
  }
}

}  // namespace
}  // namespace savewright
