// The main window's file commands where a script cannot reach: whole-file
// comparisons, the page saves that skip the owner sync, and a folder that
// refuses new files.
#ifdef _WIN32
#include <windows.h>

#include <process.h>

#include "common/win32/WideText.h"
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "common/FileIo.h"
#include "common/ui/ScriptedServices.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/titles/TitlesPage.h"
#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"

namespace scenwright {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("scen-cmd-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const fixtures::ScenarioFileBuilder& builder) {
    const std::string path = (dir_ / name).string();
    EXPECT_FALSE(builder.WriteTo(path));
    return path;
  }
  s9::Bytes Read(const std::string& path) { return s9::ReadWholeFile(path).value_or(s9::Bytes{}); }

  fs::path dir_;
  std::ostringstream log_;
  s9::ui::ScriptedServices services_{log_};
};

TEST_F(FileCommandsTest, SavingAnUnchangedSampleReproducesItByteForByte) {
  const std::string path = Write("D_Sce001.s9", fixtures::SampleScenario());
  const s9::Bytes original = Read(path);
  TForm1 form(services_);
  services_.QueueOpen(path);
  form.Open1Click();
  ASSERT_TRUE(form.Document().Usable());
  form.Save1Click();
  EXPECT_EQ(Read(path), original);
  form.SavePageDocument(true);
  EXPECT_EQ(Read(path), original);
  EXPECT_EQ(log_.str(), "");
}

TEST_F(FileCommandsTest, RulePageSavesLeaveTheHeaderOwnersAlone) {
  fixtures::ScenarioFileBuilder b;
  b.ForceRuler(1, 326).CityOwner(4, 1).Set("header.city_owner", 4, 9);
  const std::string path = Write("D_Sce001.s9", b);
  TForm1 form(services_);
  services_.QueueOpen(path);
  form.Open1Click();
  form.SavePageDocument(false);
  EXPECT_EQ(Read(path)[fields::header::kCityOwner.offset + 4], 9);
  form.SaveAsClick();  // cancelled: nothing written
  const s9::ui::FileDialogRequest& save = services_.LastFileRequest();
  EXPECT_EQ(save.title, "剧本文件另存为");
  EXPECT_EQ(save.filter, "San9 Scenario File (*.s9)|*.s9|All Files (*.*)|*.*");
  EXPECT_EQ(save.defaultExtension, "S9");
  EXPECT_EQ(save.initialName, "D_Sce021.S9");
  EXPECT_TRUE(save.overwritePrompt);
  EXPECT_EQ(Read(path)[fields::header::kCityOwner.offset + 4], 9);
  form.SavePageDocument(true);
  EXPECT_EQ(Read(path)[fields::header::kCityOwner.offset + 4], 1);
}

#ifndef _WIN32
// Root may write into any folder it can list and any file; an immutable one
// refuses even root. Returns false where the file system cannot mark one.
bool SetImmutable(const fs::path& path, bool on) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}
#endif

TEST_F(FileCommandsTest, AFailedSaveLeavesTheOldFileTheStatusAndTheDocument) {
  fixtures::ScenarioFileBuilder b;
  b.ForceRuler(1, 326).CityOwner(4, 1).Set("header.city_owner", 4, 9);
  fs::create_directories(dir_ / "locked");
  const std::string path = Write("locked/D_Sce001.s9", b);
  const s9::Bytes original = Read(path);
  TForm1 form(services_);
  services_.QueueOpen(path);
  form.Open1Click();
  form.Document().SetU32(kForceBlock.Entry(0), 12345);
  const s9::Bytes edited = form.Document().Buffer();
  const std::string status = form.StaBar.Text();

#ifdef _WIN32
  // Windows: a read-only file is neither replaced nor written.
  const std::wstring wide = s9::win32::WidePath(path);
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
  form.Save1Click();
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
  // A writable file in a locked folder is written in place, so the file is
  // locked too: neither way of writing is left.
  const bool locked =
      ::geteuid() == 0
          ? SetImmutable(dir_ / "locked", true) && SetImmutable(path, true)
          : (fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec),
             fs::permissions(path, fs::perms::owner_read), true);
  if (!locked) GTEST_SKIP() << "this file system cannot refuse a folder to root";
  form.Save1Click();
  if (::geteuid() == 0) SetImmutable(path, false), SetImmutable(dir_ / "locked", false);
  fs::permissions(dir_ / "locked", fs::perms::owner_all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
#endif

  EXPECT_EQ(Read(path), original);
  EXPECT_EQ(form.StaBar.Text(), status);
  EXPECT_EQ(form.Document().Buffer(), edited);  // the owner sync was undone too
  EXPECT_NE(log_.str().find("box 错误 | 无法保存文件 D_Sce001.s9："), std::string::npos)
      << log_.str();
  for (const auto& entry : fs::directory_iterator(dir_ / "locked")) {
#ifdef _WIN32
    // The folder takes the run's first backup, which holds the file as it was.
    if (entry.path().filename() == "D_Sce001.s9.bak") {
      EXPECT_EQ(Read(entry.path().string()), original);
      continue;
    }
#endif
    EXPECT_EQ(entry.path().filename(), "D_Sce001.s9") << "a temporary file was left behind";
  }
}

TEST_F(FileCommandsTest, ReloadRefillsTheTablesFromTheFile) {
  fixtures::ScenarioFileBuilder b;
  b.ForceRuler(2, 621).CityOwner(9, 2).PlaceOfficer(621, 9, 0);
  const std::string path = Write("D_Sce001.s9", b);
  TForm1 form(services_);
  services_.QueueOpen(path);
  form.Open1Click();
  EXPECT_EQ(form.Tables().OfficerIndex[621].force, 2);
  EXPECT_EQ(form.Tables().ForceIndex[2].ruler, 621);
  b.CityOwner(9, 0xFF);
  Write("D_Sce001.s9", b);
  form.Reload1Click();
  EXPECT_EQ(form.Tables().CityIndex[9].owner, 255);
  EXPECT_EQ(form.Tables().OfficerIndex[621].force, 255);
}

#ifndef _WIN32
// A socket in the folder exists but cannot be opened, even by root.
bool MakeSocketFile(const fs::path& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path.string().size() >= sizeof address.sun_path) return false;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}
#endif

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedLeavesNoDocumentToTouch) {
  // What is there but cannot be opened as a file: a socket, a link that
  // leads back to itself, a pipe (whose open would wait for a writer), a
  // device.
  struct Special {
    const char* name;
    std::function<bool(const fs::path&)> make;
  };
#ifdef _WIN32
  // Windows: a file another program holds open letting no one else read it.
  std::vector<HANDLE> held;
  const Special specials[] = {
      {"held open",
       [&held](const fs::path& p) {
         HANDLE h = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
         if (h == INVALID_HANDLE_VALUE) return false;
         held.push_back(h);
         return true;
       }},
  };
#else
  const Special specials[] = {
      {"socket", MakeSocketFile},
      {"link loop", [](const fs::path& p) { return fs::create_symlink(p.filename(), p), true; }},
      {"pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
      {"device", [](const fs::path& p) { return fs::create_symlink("/dev/zero", p), true; }},
  };
#endif
  const std::string good = Write("D_Sce001.s9", fixtures::ScenarioFileBuilder());
  for (const Special& special : specials) {
    SCOPED_TRACE(special.name);
#ifdef _WIN32
    for (HANDLE h : held) CloseHandle(h);
    held.clear();
#endif
    fs::remove(dir_ / "D_Sce002.s9");
    log_.str("");
    TForm1 form(services_);
    services_.QueueOpen(good);
    form.Open1Click();
    ASSERT_TRUE(form.Save1.Enabled());
    ASSERT_TRUE(form.Titles().ListBoxGW.Enabled());
    ASSERT_TRUE(special.make(dir_ / "D_Sce002.s9"));
    services_.QueueOpen((dir_ / "D_Sce002.s9").string());
    form.Open1Click();
    EXPECT_EQ(log_.str(), "box 错误 | Can't open file D_Sce002.s9.\n");
    EXPECT_EQ(form.StaBar.Text(), "");
    EXPECT_TRUE(form.Document().Empty());
    EXPECT_EQ(form.Document().Path(), "D_Sce002.s9");
    EXPECT_FALSE(form.Closed());
    EXPECT_FALSE(form.Save1.Enabled());
    EXPECT_FALSE(form.SaveAs.Enabled());
    EXPECT_FALSE(form.Reload1.Enabled());
    EXPECT_FALSE(form.Titles().ListBoxGW.Enabled());
    form.SavePageDocument(true);
    form.ReloadDocument();
    EXPECT_EQ(log_.str(), "box 错误 | Can't open file D_Sce002.s9.\n");
    // The next good open brings everything back.
    services_.QueueOpen(good);
    form.Open1Click();
    EXPECT_TRUE(form.Save1.Enabled());
    EXPECT_TRUE(form.Titles().ListBoxGW.Enabled());
  }
#ifdef _WIN32
  for (HANDLE h : held) CloseHandle(h);
#endif
}

TEST_F(FileCommandsTest, PageCommandsDoNothingWithoutADocument) {
  TForm1 form(services_);
  form.SavePageDocument(true);
  form.SavePageDocument(false);
  form.ReloadDocument();
  form.Save1Click();
  EXPECT_EQ(log_.str(), "");
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace scenwright
