/*
 * Runs the whole editor window without a screen: commands are sent by number, scripted services
 * answer the dialogs, and results are read from the log, the window and the files on disk. Command
 * 138 opens a save, 139 saves it and 105 ends the program. The settings file in the start folder
 * is read when the window is created and written back when it ends, so a test writes it before
 * Start(). Answers must likewise be queued before the command that asks for them.
 */
#include "save/shell/MainWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "common/FileIo.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "save/shell/WindowsPath.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

using fixtures::SaveFileBuilder;

// The order of the members matters, since they are destroyed from last to first: the window goes
// before the services it was created with, the services before the log they write to, and the
// folder last.
struct FrameFixture {
  testing::TempFolder start;
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};
  std::unique_ptr<MainWindow> main;

  FrameFixture() { services.SetCurrentFolder(start.Path()); }
  void Start() {
    main = CreateSavewright(services);
    // Drops what creation itself logged, so that the log shows only the commands that follow. A
    // test that checks the startup messages has to call CreateSavewright itself.
    log.str("");
  }
  // A save in the start folder's "saves", named with Windows separators.
  std::string SavePath(const std::string& name) {
    std::filesystem::create_directories(start.File("saves"));
    // The program is given backslashes, while the file itself is written below through a path with
    // forward slashes, which works on both platforms.
    return start.Path() + "\\saves\\" + name;
  }
  std::string WriteSave(const std::string& name, SaveFileBuilder builder) {
    const std::string path = SavePath(name);
    EXPECT_TRUE(builder.WriteTo(start.File("saves/" + name)));
    return path;
  }
};

TEST(MainWindow, StartsWithItsTitleMenuAndAnOpenDialogAtTheSaveFolder) {
  FrameFixture f;
  // The first line is the game folder, the second the save folder.
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\nD:\\Saves");
  f.Start();
  s9::ui::Form& window = f.main->Window();
  EXPECT_EQ(window.Caption(), "SavewrightV1.08(加强版1.01兼容)");
  EXPECT_FALSE(window.Resizable());
  EXPECT_EQ(f.main->Folders().gameFolder, "C:\\Game");
  EXPECT_EQ(f.main->Folders().saveFolder, "D:\\Saves");
  EXPECT_EQ(f.main->OpenRequest().filter, "三国9存档文件 (D_Sav*.S9)|D_Sav*.S9");
  EXPECT_EQ(f.main->OpenRequest().defaultExtension, "S9");
#ifdef _WIN32
  // Folders() keeps the path as the settings wrote it; the open request has it with the platform's
  // own separators.
  EXPECT_EQ(f.main->OpenRequest().initialFolder, "D:\\Saves");
#else
  EXPECT_EQ(f.main->OpenRequest().initialFolder, "D:/Saves");
#endif
  EXPECT_EQ(f.services.LastFolderPrompt(), "");  // the settings named a game folder

  std::vector<std::string> captions;
  for (s9::ui::Control* item : window.FindControl("file")->Children())
    captions.push_back(item->Text());
  EXPECT_EQ(captions, (std::vector<std::string>{"读取存档...", "保存存档...", "-", "退出(&X)"}));
}

TEST(MainWindow, WithoutSettingsTheFolderBrowserAsksForTheGameFolder) {
  // No settings file is written here, so both folders start out empty and the program has to ask.
  FrameFixture f;
  f.services.QueueFolder("E:\\Koei\\San9");
  f.Start();
  EXPECT_EQ(f.services.LastFolderPrompt(), "请确定三国志9的安装路径");
  EXPECT_EQ(f.main->Folders().gameFolder, "E:\\Koei\\San9");
  EXPECT_EQ(f.main->Folders().saveFolder, "");
  EXPECT_EQ(f.main->OpenRequest().initialFolder, "");
}

TEST(MainWindow, OpeningSetsTheSaveFolderThatTheSettingsKeepAtExit) {
  FrameFixture f;
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\n");
  f.Start();
  const std::string path = f.WriteSave("D_Sav01.S9", SaveFileBuilder(SaveVariant::Base));
  f.services.QueueOpen(path);
  f.main->Command(138);
  EXPECT_EQ(f.log.str(), "");
  EXPECT_TRUE(f.main->Document().IsLoaded());
  // The settings had no save folder; it is taken from the path of the file just opened.
  EXPECT_EQ(f.main->Folders().saveFolder, f.start.Path() + "\\saves");
  EXPECT_TRUE(f.main->Host().Tabs().Enabled());

  f.main->Command(105);
  EXPECT_TRUE(f.main->Ended());
  EXPECT_EQ(f.start.Read("SAVEWRIGHT.INI"), "C:\\Game\r\n" + f.start.Path() + "\\saves");
}

TEST(MainWindow, OpeningAWindowsPathKeepsItsFolderForTheNextStart) {
  FrameFixture f;
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\nD:\\Old");
#ifdef _WIN32
  // D: is a drive here: the run's own, a folder it maps for this test alone.
  if (!std::getenv("WRIGHT_WINE_DRIVE_D")) GTEST_SKIP() << "no drive D: of the test's own";
  const std::filesystem::path saves = "D:/Saves";
  std::filesystem::remove_all(saves);
#else
  // Elsewhere the Windows path names a file below the start folder.
  const std::filesystem::path saves = f.start.File("D:/Saves");
#endif
  std::filesystem::create_directories(saves);
  ASSERT_TRUE(SaveFileBuilder(SaveVariant::Base).WriteTo((saves / "D_Sav01.S9").string()));
  // The save's Windows path is resolved from the start folder, as the game's is.
  const auto previous = std::filesystem::current_path();
  // This is the folder of the process. The fixture's SetCurrentFolder only tells the services, and
  // doesn't affect how a relative path resolves on disk.
  std::filesystem::current_path(f.start.Path());
  f.Start();
  f.services.QueueOpen("D:\\Saves\\D_Sav01.S9");
  f.main->Command(138);
  f.main->Command(105);
  // Put back before the checks and before the fixture removes the start folder, so later tests
  // don't run from a deleted directory.
  std::filesystem::current_path(previous);
  EXPECT_EQ(f.log.str(), "");
  EXPECT_TRUE(f.main->Document().IsLoaded());
  EXPECT_EQ(f.start.Read("SAVEWRIGHT.INI"), "C:\\Game\r\nD:\\Saves");
#ifdef _WIN32
  f.main.reset();
  std::filesystem::remove_all(saves);
#endif
}

TEST(MainWindow, AMissingFaceFileEmptiesTheGameFolderOfTheNextSettings) {
  FrameFixture f;
  ASSERT_TRUE(fixtures::WriteFaceFiles(f.start.File("game")));
  std::filesystem::rename(f.start.File("game/image.inf"), f.start.File("image.inf"));
  std::filesystem::remove(f.start.File("game/G_FacSPK.s9"));
  const std::string game = f.start.Path() + "\\game";
  f.start.Write("SAVEWRIGHT.INI", game + "\r\nD:\\Saves");
  // Not through Start(), which would clear the message checked next.
  f.main = CreateSavewright(f.services);
  EXPECT_EQ(f.log.str(), "box bb | " + NativePath(game + "\\G_FacSPK.s9") + "\n");
  EXPECT_EQ(f.main->Host().Portraits().Count(), 786);
  f.main->Window().Close();
  // The emptied game folder still takes up its line, so the save folder stays on the second one.
  EXPECT_EQ(f.start.Read("SAVEWRIGHT.INI"), "\r\nD:\\Saves");
}

TEST(MainWindow, AFailedOpenKeepsTheFirstDocumentWhichALaterSaveWrites) {
  FrameFixture f;
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\n");
  f.Start();
  SaveFileBuilder first(SaveVariant::Extended);
  first.Set(SaveArea::Forces, 3, 4, 4, 12345);
  const std::string good = f.WriteSave("D_Sav01.S9", first);
  // As long as this is, a file of nothing but zero bytes must be refused as a save.
  f.start.Write("other/D_Sav02.S9", std::string(162'141, '\0'));
  f.services.QueueOpen(good);
  f.main->Command(138);
  const std::string folder = f.main->Folders().saveFolder;

  f.services.QueueOpen(f.start.Path() + "\\other\\D_Sav02.S9");
  f.main->Command(138);
  EXPECT_EQ(f.log.str(), "box 打开存档 | 文件打开失败!\n");
  // A failed open must not move the save folder to "other", or the settings would keep a folder
  // from which nothing was loaded.
  EXPECT_EQ(f.main->Folders().saveFolder, folder);

  // Changed after the failed open: finding 777 in the first file shows that the document and its
  // path both survived.
  f.main->Document().Force(3).SetMoney(777);
  f.log.str("");
  f.main->Command(139);
  EXPECT_EQ(f.log.str(), "box 保存存档 | 存档完毕!\n");
  // A new document reads the file from disk, so the values checked can't come from the window's
  // memory.
  SaveDocument reread;
  ASSERT_TRUE(reread.Load(f.start.File("saves/D_Sav01.S9")));
  EXPECT_EQ(reread.Variant(), SaveVariant::Extended);
  EXPECT_EQ(reread.Force(3).Money(), 777u);
  EXPECT_EQ(std::filesystem::file_size(f.start.File("other/D_Sav02.S9")), 162'141u);
}

TEST(MainWindow, SavingNeedsADocumentAndReportsAFailedWrite) {
  FrameFixture f;
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\n");
  f.Start();
  f.main->Command(139);
  EXPECT_EQ(f.log.str(), "box 保存存档 | 请先打开一个存档!\n");

  const std::string path = f.WriteSave("D_Sav01.S9", SaveFileBuilder(SaveVariant::Base));
  f.services.QueueOpen(path);
  f.main->Command(138);
  // Something that is no file stands where the save was: the write must fail.
  std::filesystem::remove(f.start.File("saves/D_Sav01.S9"));
  // A directory under the save's name makes the write fail on either platform, with no need for
  // file permissions.
  std::filesystem::create_directory(f.start.File("saves/D_Sav01.S9"));
  f.log.str("");
  f.services.QueueMessageAnswer(s9::ui::kIdYes);  // overwrite what changed behind the editor
  f.main->Command(139);
  // Two boxes in order: the question whether to overwrite, answered by the queued Yes, then the
  // failure with its reason on a line of its own.
  EXPECT_EQ(f.log.str(),
            "box 保存存档 | 文件已被其他程序修改，是否覆盖？\n"
            "box 保存存档 | 存档失败!\nnot a regular file\n");
  EXPECT_TRUE(std::filesystem::is_directory(f.start.File("saves/D_Sav01.S9")));
}

TEST(MainWindow, CommandsOfTheWindow) {
  FrameFixture f;
  f.start.Write("SAVEWRIGHT.INI", "C:\\Game\r\n");
  f.Start();
  f.services.QueueModal({"103", {{"print", "1101"}, {"press", "1"}}});
  f.main->Command(104);
  EXPECT_EQ(f.log.str(), "");  // the about box ran its answer and ended with OK
  // No answer is queued for this dialog, so the services cancel it and log its number, 147, which
  // isn't the command's number.
  f.main->Command(149);
  EXPECT_EQ(f.log.str(), "cancelled modal 147\n");
  // A number the window has no command for is answered with false.
  EXPECT_FALSE(f.main->Command(150));

  f.main->Window().Close();  // the system close box
  EXPECT_TRUE(f.main->Ended());
  // Closing the window writes the settings just as command 105 does. No save was opened, so the
  // second line stays empty.
  EXPECT_EQ(f.start.Read("SAVEWRIGHT.INI"), "C:\\Game\r\n");
}

}  // namespace
}  // namespace savewright
