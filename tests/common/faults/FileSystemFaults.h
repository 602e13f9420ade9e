#pragma once
// File systems that refuse a write, for the fault tests: a full file system,
// a file that stops growing, a read-only file and a folder that takes no new
// files; on Windows a read-only file and a file another program holds open
// without letting others write it. Root may write any file whatever its
// permission bits say, so for root a read-only file or a locked folder is
// marked immutable instead, which stops root too; where neither way works
// the helpers say so and the test skips with the reason rather than pass
// without the fault.
#ifdef _WIN32
#include <windows.h>

#include <process.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileIo.h"
#include "common/Paths.h"
#ifdef _WIN32
#include "common/win32/WideText.h"
#endif

namespace s9::testing {

namespace fs = std::filesystem;

#ifndef _WIN32

// Sets or clears the immutable flag of a file or folder; false where the file
// system or the process cannot.
inline bool SetImmutable(const fs::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}
#endif

// A fresh folder for one test; whatever a test locked or mounted inside is
// released before the folder is removed.
class FaultFolder {
 public:
  FaultFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("fault-" + std::to_string(::getpid()) + "-" +
                                         test->test_suite_name() + "-" + test->name());
    Release();
    fs::create_directories(path_);
  }
  ~FaultFolder() { Release(); }
  FaultFolder(const FaultFolder&) = delete;
  FaultFolder& operator=(const FaultFolder&) = delete;

  const fs::path& Path() const { return path_; }
  std::string File(const std::string& name) const {
    return Utf8FromPath(path_ / PathFromUtf8(name));
  }

  // A file system of `bytes` at the subfolder `name`; empty where it cannot
  // be mounted (only root may mount).
  std::string MountSmall(const std::string& name, std::size_t bytes) {
    const fs::path at = path_ / name;
    fs::create_directories(at);
#ifdef _WIN32
    (void)bytes;  // a volume of its own is no test's to make on Windows
    return {};
#else
    if (::geteuid() != 0) return {};
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return {};
    mounts_.push_back(at);
    return at.string();
#endif
  }

  // The file cannot be written by this process; false where that cannot be made.
  bool MakeReadOnly(const std::string& file) {
    return Lock(file, fs::perms::owner_read);
  }
  // The folder takes no new file and gives up none.
  bool LockFolder(const std::string& folder) {
#ifdef _WIN32
    // A folder's read-only mark does not stop new files on Windows; only
    // its access list would, and Wine keeps no access lists.
    (void)folder;
    return false;
#else
    return Lock(folder, fs::perms::owner_read | fs::perms::owner_exec);
#endif
  }

#ifdef _WIN32
  // Another program holds the file open for reading and lets others only
  // read it, as a game or a viewer may: it can be neither written nor
  // replaced while it stays open.
  bool HoldOpen(const std::string& file) {
    HANDLE h = CreateFileW(win32::WidePath(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    held_.push_back(h);
    return true;
  }
#endif

  // The names in a folder, to see that no temporary file was left behind.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(Utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  bool Lock(const std::string& path, fs::perms perms) {
#ifdef _WIN32
    (void)perms;
    if (!SetFileAttributesW(win32::WidePath(path).c_str(), FILE_ATTRIBUTE_READONLY)) return false;
    locked_.push_back(PathFromUtf8(path));
    return true;
#else
    if (::geteuid() == 0) {
      if (!SetImmutable(path, true)) return false;
      immutable_.push_back(path);
      return true;
    }
    std::error_code error;
    fs::permissions(path, perms, error);
    if (error) return false;
    locked_.push_back(path);
    return true;
#endif
  }

  void Release() {
#ifdef _WIN32
    for (HANDLE h : held_) CloseHandle(h);
    held_.clear();
    for (const fs::path& p : locked_) SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    for (const fs::path& p : immutable_) SetImmutable(p, false);
    for (const fs::path& p : locked_) {
      std::error_code ignored;
      fs::permissions(p, fs::perms::owner_all, ignored);
    }
    for (const fs::path& p : mounts_) ::umount2(p.c_str(), MNT_DETACH);
#endif
    immutable_.clear();
    locked_.clear();
    mounts_.clear();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  fs::path path_;
  std::vector<fs::path> immutable_, locked_, mounts_;
#ifdef _WIN32
  std::vector<HANDLE> held_;
#endif
};

#ifndef _WIN32
// While it lives, no file this process writes grows past `bytes`: a write
// beyond fails (EFBIG) as on a full disk. Works for every user.
class WriteLimit {
 public:
  explicit WriteLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~WriteLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  WriteLimit(const WriteLimit&) = delete;
  WriteLimit& operator=(const WriteLimit&) = delete;

 private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
};

// Fills a mounted file system to its last block.
inline void FillUp(const std::string& folder) {
  const std::string path = folder + "/filler";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::close(fd);
}
#endif

inline Bytes ReadBytes(const std::string& path) {
  return ReadWholeFile(path).value_or(Bytes{});
}

}  // namespace s9::testing
