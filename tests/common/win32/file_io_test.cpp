// The Windows side of the file layer: wide paths, the safe save by
// replacement, and the refusals a person meets there.
#include "common/FileIo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "common/Jpeg.h"
#include "common/Paths.h"
#include "common/SaveBackups.h"
#include "common/win32/TempNames.h"
#include "common/win32/WideText.h"

namespace s9 {
namespace {

namespace fs = std::filesystem;

class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A CJK folder: every path below goes through the wide APIs or fails.
    const std::string name =
        std::string(test->name()) + "-" + std::to_string(GetCurrentProcessId());
    // One folder each: the cases run side by side.
    folder_ = fs::temp_directory_path() / (fs::path(u8"存档-") += fs::path(name));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(folder_);
  }
  std::string File(const std::u8string& name) const {
    const std::u8string u = (folder_ / fs::path(name)).u8string();
    return std::string(u.begin(), u.end());
  }
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST_F(WindowsFiles, ACjkNameIsWrittenReadAndReplacedWholeLeavingNoTemporaryFile) {
  const std::string path = File(u8"曹操的存档.S9");
  ASSERT_FALSE(WriteFileSafely(path, Bytes{1, 2, 3}));
  ASSERT_FALSE(WriteFileSafely(path, Bytes{4, 5}));

  EXPECT_EQ(ReadWholeFile(path), (Bytes{4, 5}));
  FileError error;
  EXPECT_FALSE(ReadFileBounded(path, 1, &error));
  EXPECT_EQ(error.problem, FileProblem::TooLarge);
  // The identity read is the one written, and a later save changes it.
  FileIdentity written, read;
  ASSERT_FALSE(WriteFileSafely(path, Bytes{4, 5}, &written));
  ASSERT_TRUE(ReadFileBounded(path, 2, nullptr, &read));
  EXPECT_EQ(read, written);
  EXPECT_FALSE(FileChangedSince(path, read));
  ASSERT_FALSE(WriteFileSafely(path, Bytes{4, 5}));
  EXPECT_TRUE(FileChangedSince(path, read));
  // The name on disk is the UTF-16 of the UTF-8 asked for, not a code page's guess.
  EXPECT_TRUE(fs::exists(folder_ / fs::path(u8"曹操的存档.S9")));
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(WindowsFiles, AReadOnlyFileIsRefusedAndKeepsItsBytes) {
  const std::string path = File(u8"只读.S9");
  ASSERT_FALSE(WriteFileSafely(path, Bytes{7}));
  ASSERT_TRUE(SetFileAttributesW(win32::WidePath(path).c_str(), FILE_ATTRIBUTE_READONLY));

  std::optional<FileError> failure = WriteFileSafely(path, Bytes{8});

  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "Permission denied");
  EXPECT_EQ(ReadWholeFile(path), (Bytes{7}));
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(WindowsFiles, FailuresSpeakAsOnPosix) {
  const std::string file = File(u8"文件");
  ASSERT_FALSE(WriteFileSafely(file, Bytes{1}));
  FileError error;

  EXPECT_FALSE(ReadWholeFile(File(u8"没有"), &error));
  EXPECT_EQ(error.reason, "No such file or directory");
  EXPECT_EQ(error.problem, FileProblem::Missing);
  EXPECT_FALSE(ReadWholeFile(File(u8""), &error));
  EXPECT_EQ(error.reason, "Is a directory");
  EXPECT_EQ(error.problem, FileProblem::Folder);
  EXPECT_FALSE(ReadOnlyFile::Open(File(u8""), &error));
  EXPECT_FALSE(IdentifyFile(File(u8"没有")));
  EXPECT_TRUE(FileChangedSince(File(u8"没有"), FileIdentity{}));
  ASSERT_TRUE(WriteFileSafely(file + "/inside", Bytes{1}));
  EXPECT_EQ(WriteFileSafely(file + "/inside", Bytes{1})->reason, "Not a directory");
  EXPECT_EQ(WriteFileSafely(File(u8""), Bytes{1})->reason, "not a regular file");
  // A part read from an open file, and nothing past its end.
  std::unique_ptr<ReadOnlyFile> open = ReadOnlyFile::Open(file);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->Size(), 1u);
  std::uint8_t out[4] = {};
  EXPECT_EQ(open->ReadAt(0, 4, out), 1u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(open->ReadAt(1, 4, out), 0u);
}

TEST_F(WindowsFiles, AFileHeldOpenByAnotherReaderIsStillReplaced) {
  // The game or another editor may have the file open for reading with
  // sharing; the save must not fail for that, nor leave a temporary file.
  const std::string path = File(u8"打开的.S9");
  ASSERT_FALSE(WriteFileSafely(path, Bytes{1, 1}));
  HANDLE reader = CreateFileW(win32::WidePath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);

  std::optional<FileError> failure = WriteFileSafely(path, Bytes{2, 2, 2});
  CloseHandle(reader);

  EXPECT_FALSE(failure) << failure->reason;
  EXPECT_EQ(ReadWholeFile(path), (Bytes{2, 2, 2}));
  EXPECT_EQ(EntriesInFolder(), 1u);
}

// A save killed mid-write leaves its temporary file; the next save of the
// same file removes it, and nothing that only looks like one.
TEST_F(WindowsFiles, ASaveRemovesOnlyTheLeftoverOfAKilledSaveOfTheSameFile) {
  // Longer than the 64 units a temporary name keeps: the two share them.
  std::u8string start;
  for (int i = 0; i < 66; ++i) start += u8"存";
  const std::wstring target = win32::WidePath(File(start + u8"甲.S9"));
  const std::wstring sibling = win32::WidePath(File(start + u8"乙.S9"));
  const std::wstring prefix = win32::TempPrefix(target);
  ASSERT_NE(prefix, win32::TempPrefix(sibling));
  ASSERT_FALSE(WriteFileSafely(win32::Narrow(target), Bytes{1}));
  const auto plant = [](const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD n = 0;
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << win32::Narrow(path);
    EXPECT_TRUE(WriteFile(h, "left", 4, &n, nullptr));
    return h;
  };
  const std::wstring leftover = prefix + L"k3x9q0";
  CloseHandle(plant(leftover));
  const std::wstring lookalikes[] = {
      win32::TempPrefix(sibling) + L"k3x9q0",  // another file's leftover
      prefix + L"k3x9q",                       // one letter short
      prefix + L"k3x9q0z",                     // one letter more
      prefix + L"k3x9q_",                      // not one of the letters
      prefix.substr(0, prefix.size() - 4) + L"TMP-a1b2c3",
      target.substr(0, target.size() - 6) + L".tmp-k3x9q0",  // no hash of the name
  };
  for (const std::wstring& path : lookalikes) CloseHandle(plant(path));
  const std::wstring folder = prefix + L"f01der";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  // Another save of the same file still writing: it holds its file unshared.
  const std::wstring runningName = prefix + L"runnin";
  HANDLE writing = plant(runningName);

  std::optional<FileError> failure = WriteFileSafely(win32::Narrow(target), Bytes{4, 5, 6});
  const bool stillWriting = GetFileAttributesW(runningName.c_str()) != INVALID_FILE_ATTRIBUTES;
  CloseHandle(writing);

  EXPECT_FALSE(failure) << failure->reason;
  EXPECT_EQ(ReadWholeFile(win32::Narrow(target)), (Bytes{4, 5, 6}));
  EXPECT_EQ(GetFileAttributesW(leftover.c_str()), INVALID_FILE_ATTRIBUTES);
  for (const std::wstring& path : lookalikes)
    EXPECT_EQ(ReadWholeFile(win32::Narrow(path)), (Bytes{'l', 'e', 'f', 't'}))
        << win32::Narrow(path.substr(path.find_last_of(L'\\') + 1));
  EXPECT_TRUE(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_TRUE(stillWriting);
  // The target, the look-alikes, the folder and the running save's file.
  EXPECT_EQ(EntriesInFolder(), 1u + std::size(lookalikes) + 2);
}

// Past MAX_PATH the file APIs take only a path's long form ("\\?\", and
// "\\?\UNC\" for a share), which Windows does not resolve: the path is made
// full first, as Windows makes it before the limit applies.
TEST(WindowsPaths, APathPastTheLimitGoesInItsLongFullForm) {
  EXPECT_EQ(win32::LongPathForm(L"C:\\Games\\D_Sce001.s9"), L"\\\\?\\C:\\Games\\D_Sce001.s9");
  EXPECT_EQ(win32::LongPathForm(L"\\\\server\\share\\D_Sav01.S9"),
            L"\\\\?\\UNC\\server\\share\\D_Sav01.S9");
  for (const wchar_t* kept : {L"\\\\?\\C:\\x", L"\\\\?\\UNC\\server\\share\\x", L"\\\\.\\COM1",
                              L"relative\\x", L"C:relative"})
    EXPECT_EQ(win32::LongPathForm(kept), kept);

  // Short paths keep their own meaning; '/' is Windows' '\' either way.
  EXPECT_EQ(win32::ApiPath(L"saves/D_Sav01.S9"), L"saves\\D_Sav01.S9");
  EXPECT_EQ(win32::ApiPath(L"C:\\Games\\D_Sce001.s9"), L"C:\\Games\\D_Sce001.s9");
  const std::wstring name(120, L'存');
  const std::wstring drive = L"C:\\" + name + L"\\" + name;
  EXPECT_EQ(win32::ApiPath(drive + L"/./x/../D_Sce001.s9"), L"\\\\?\\" + drive + L"\\D_Sce001.s9");
  EXPECT_EQ(win32::ApiPath(L"\\\\server\\share\\" + name + L"\\" + name + L"\\x"),
            L"\\\\?\\UNC\\server\\share\\" + name + L"\\" + name + L"\\x");
  // A relative path is taken from the current folder.
  wchar_t current[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, current), 0u);
  std::wstring here = current;
  if (here.back() != L'\\') here += L'\\';
  EXPECT_EQ(win32::ApiPath(name + L"/" + name), win32::LongPathForm(here + name + L"\\" + name));
  EXPECT_EQ(win32::WidePath("a/b"), L"a\\b");
}

// A save in a folder whose path passes MAX_PATH: opened, saved safely over
// (the temporary file beside it, then the replacement), backed up on the
// run's first save, and checked for a change behind the editor; by its full
// path and by a path relative to the current folder.
// The names in a folder, found through its long form.
std::set<std::wstring> Names(const fs::path& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(win32::LongPathForm(folder.wstring() + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.insert(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

TEST_F(WindowsFiles, AFilePastMaxPathIsReadSavedBackedUpAndWatched) {
  fs::path deep = folder_;
  for (int level = 0; level < 6; ++level) {
    deep /= fs::path(std::u8string(40, u8'a' + level) + u8"存档");
    ASSERT_TRUE(CreateDirectoryW(win32::LongPathForm(deep.wstring()).c_str(), nullptr));
  }
  const fs::path name = fs::path(u8"D_Sce001.s9");
  const std::string full = Utf8FromPath(deep / name);
  ASSERT_GT(win32::Wide(full).size(), static_cast<std::size_t>(MAX_PATH));
  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  const std::string relative = Utf8FromPath(fs::relative(deep / name, folder_));
  for (const std::string& path : {full, relative}) {
    SCOPED_TRACE(path.size());
    for (const std::wstring& left : Names(deep))
      DeleteFileW(win32::LongPathForm(deep.wstring() + L"\\" + left).c_str());
    ASSERT_FALSE(WriteFileSafely(path, Bytes{1, 2, 3}));
    FileIdentity read;
    ASSERT_EQ(ReadFileBounded(path, 16, nullptr, &read), (Bytes{1, 2, 3}));
    EXPECT_FALSE(FileChangedSince(path, read));

    SaveBackups backups(Utf8FromPath(folder_ / "state"));
    std::optional<FileError> failure = backups.SaveWithBackup(path, Bytes{4, 5});
    ASSERT_FALSE(failure) << failure->reason;
    EXPECT_EQ(backups.LastBackup(), path + ".bak");
    EXPECT_EQ(ReadWholeFile(path + ".bak"), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadWholeFile(path), (Bytes{4, 5}));
    EXPECT_TRUE(FileChangedSince(path, read));
    // Only the file and its backup are left in the folder.
    EXPECT_EQ(Names(deep), (std::set<std::wstring>{L"D_Sce001.s9", L"D_Sce001.s9.bak"}));
  }
  fs::current_path(previous);
  // (std::filesystem's calls stop at MAX_PATH: the folders go here.)
  for (const std::wstring& left : Names(deep))
    EXPECT_TRUE(DeleteFileW(win32::LongPathForm(deep.wstring() + L"\\" + left).c_str()));
  for (; deep != folder_; deep = deep.parent_path())
    EXPECT_TRUE(RemoveDirectoryW(win32::LongPathForm(deep.wstring()).c_str()));
}

TEST(WindowsText, Utf16RoundTripsEveryPlaneAndMarksBrokenInput) {
  const std::string text = "D:\\三国志9\\𠀋.s9";
  EXPECT_EQ(win32::Narrow(win32::Wide(text)), text);
  EXPECT_EQ(win32::Wide("\xE4\xB8"), L"\xFFFD\xFFFD");
  EXPECT_EQ(win32::Narrow(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(win32::WidePath("a/b"), L"a\\b");
}

TEST(WindowsJpeg, AStoredPictureDecodesToItsSizeAndColours) {
  const char* source = std::getenv("WRIGHT_SOURCE_DIR");
  ASSERT_TRUE(source);
  std::optional<Bytes> jpeg =
      ReadWholeFile(std::string(source) + "/scenario/pages/about/data/ImgT.jpg");
  ASSERT_TRUE(jpeg);

  std::optional<ui::Picture> picture = DecodeJpeg(*jpeg);

  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(picture->height, 96);
  ASSERT_EQ(picture->rgb.size(), 96u * 96 * 3);
  // RGB order and where the picture is light and dark: each quarter's mean
  // colour as libjpeg decodes the file. Decoders differ by a few levels at an
  // edge (chroma upsampling), so the means are compared within two.
  const double expected[4][3] = {
      {101.1, 65.6, 80.3}, {162.0, 147.9, 140.7}, {85.3, 60.4, 69.7}, {91.9, 64.5, 68.9}};
  for (int q = 0; q < 4; ++q) {
    for (int c = 0; c < 3; ++c) {
      double sum = 0;
      for (int y = (q / 2) * 48; y < (q / 2) * 48 + 48; ++y)
        for (int x = (q % 2) * 48; x < (q % 2) * 48 + 48; ++x)
          sum += picture->rgb[(static_cast<std::size_t>(y) * 96 + x) * 3 + c];
      EXPECT_NEAR(sum / (48 * 48), expected[q][c], 2.0) << "quarter " << q << " channel " << c;
    }
  }
}

TEST(WindowsJpeg, OnlyAJpegIsDecoded) {
  EXPECT_FALSE(DecodeJpeg(Bytes{}));
  // A PNG signature: the platform codec would take it, the programs must not.
  EXPECT_FALSE(DecodeJpeg(Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
  EXPECT_FALSE(DecodeJpeg(Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0}));
}

}  // namespace
}  // namespace s9
