#pragma once
// File systems that refuse a write, for the fault tests: a full file system,
// a file that stops growing, a read-only file and a folder that takes no new
// files. Root may write any file whatever its permission bits say, so for
// root a read-only file or a locked folder is marked immutable instead, which
// stops root too; where neither way works the helpers say so and the test
// skips with the reason rather than pass without the fault.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileIo.h"

namespace s9::testing {

namespace fs = std::filesystem;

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
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // A file system of `bytes` at the subfolder `name`; empty where it cannot
  // be mounted (only root may mount).
  std::string MountSmall(const std::string& name, std::size_t bytes) {
    const fs::path at = path_ / name;
    fs::create_directories(at);
    if (::geteuid() != 0) return {};
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return {};
    mounts_.push_back(at);
    return at.string();
  }

  // The file cannot be written by this process; false where that cannot be made.
  bool MakeReadOnly(const std::string& file) { return Lock(file, fs::perms::owner_read); }
  // The folder takes no new file and gives up none.
  bool LockFolder(const std::string& folder) {
    return Lock(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }

  // The names in a folder, to see that no temporary file was left behind.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  bool Lock(const std::string& path, fs::perms perms) {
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
  }

  void Release() {
    for (const fs::path& p : immutable_) SetImmutable(p, false);
    for (const fs::path& p : locked_) {
      std::error_code ignored;
      fs::permissions(p, fs::perms::owner_all, ignored);
    }
    for (const fs::path& p : mounts_) ::umount2(p.c_str(), MNT_DETACH);
    immutable_.clear();
    locked_.clear();
    mounts_.clear();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  fs::path path_;
  std::vector<fs::path> immutable_, locked_, mounts_;
};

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

inline Bytes ReadBytes(const std::string& path) {
  return ReadWholeFile(path).value_or(Bytes{});
}

}  // namespace s9::testing
