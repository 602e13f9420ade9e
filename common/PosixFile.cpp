// The file calls of common/FileIo.h on POSIX systems.
#if !defined(_WIN32)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "common/FileIo.h"

namespace s9 {
namespace {

FileError ErrorOf(int code) {
  FileError error{std::strerror(code), FileProblem::Other};
  if (code == ENOENT || code == ENOTDIR) error.problem = FileProblem::Missing;
  return error;
}

FileError SystemError() {
  return ErrorOf(errno);
}

void Report(FileError* out, FileError error) {
  if (out) *out = std::move(error);
}

FileIdentity IdentityOf(const struct stat& st) {
  return FileIdentity{
      static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
      static_cast<std::uint64_t>(st.st_size),
      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

const FileError kNotRegular{"not a regular file", FileProblem::NotRegular};

// Opens a regular file for reading. The type is looked at before the open, so
// a device is never opened, and again after it, on what was opened; the open
// does not wait, so a pipe cannot block it.
int OpenRegular(const std::string& path, struct stat& st, FileError* error) {
  if (::stat(path.c_str(), &st) != 0) {
    Report(error, SystemError());
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    Report(error, FileError{std::strerror(EISDIR), FileProblem::Folder});
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    Report(error, kNotRegular);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    Report(error, SystemError());
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Report(error, kNotRegular);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteAllAt(int fd, const std::uint8_t* data, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

// Reads up to `count` bytes at `at`; how many, or -1.
ssize_t ReadAllAt(int fd, std::uint8_t* out, std::size_t count, off_t at) {
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, out + got, count - got, at + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of every temporary name a save of `name` uses: short enough that
// the whole temporary name fits in a folder entry (255 bytes) whatever the
// target's name, and tied to the whole name by its hash, so the next save
// finds the ones a killed save left and touches no other file's.
std::string TempPrefix(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  std::size_t keep = std::min<std::size_t>(name.size(), 200);
  // Cut before a character, not inside one.
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  char tag[16];
  std::snprintf(tag, sizeof tag, ".%08x.tmp-", static_cast<unsigned>(hash));
  std::string prefix(1, '.');
  prefix.append(name, 0, keep);
  prefix += tag;
  return prefix;
}
constexpr std::size_t kTempSuffix = 6;

void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name.size() == prefix.size() + kTempSuffix && name.substr(0, prefix.size()) == prefix)
      stale.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

// Creates a new temporary file; `mode` passes through the umask as any new
// file's does.
int CreateTemp(const std::string& folder, const std::string& prefix, mode_t mode,
               std::string& path) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(kTempSuffix, 'x');
    for (char& c : suffix) c = kLetters[pick(random)];
    path = folder + "/" + prefix + suffix;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Owner and group go back where the process may (root always; an owner may
// still give the file its group); the mode after them, because a change of
// owner clears the set-id bits.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  ::fchmod(fd, old.st_mode & 07777);
}

// The old file's extended attributes (access lists among them) onto the new
// one. An attribute the process may not set is left behind; the bytes matter
// more than it.
void KeepAttributes(const std::string& from, int fd) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(size));
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size <= 0) return;
  std::vector<char> value;
  for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
    const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    value.resize(static_cast<std::size_t>(length));
    const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
    if (got < 0) continue;
    ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0);
  }
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// For a file that cannot be replaced by another (more than one link, or a
// folder that takes no new file): the bytes go into the file itself, and the
// old bytes, kept in memory, go back if the write fails part way.
std::optional<FileError> WriteInPlace(const std::string& path, ConstByteSpan bytes,
                                      FileIdentity* written) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemError();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kNotRegular;
  }
  std::vector<std::uint8_t> old(static_cast<std::size_t>(st.st_size));
  if (ReadAllAt(fd, old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())) {
    const FileError failure = SystemError();
    ::close(fd);
    return failure;
  }
  bool ok = WriteAllAt(fd, bytes.data(), bytes.size(), 0) &&
            ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
  if (!ok) {
    const FileError failure = SystemError();
    WriteAllAt(fd, old.data(), old.size(), 0);
    [[maybe_unused]] int truncated = ::ftruncate(fd, static_cast<off_t>(old.size()));
    ::fsync(fd);
    ::close(fd);
    return failure;
  }
  if (written && ::fstat(fd, &st) == 0) *written = IdentityOf(st);
  if (::close(fd) != 0) return SystemError();
  return std::nullopt;
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityOf(st);
}

bool FileChangedSince(const std::string& path, const FileIdentity& read) {
  const std::optional<FileIdentity> now = IdentifyFile(path);
  return !now || *now != read;
}

std::unique_ptr<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path, FileError* error) {
  struct stat st {};
  const int fd = OpenRegular(path, st, error);
  if (fd < 0) return nullptr;
  return std::unique_ptr<ReadOnlyFile>(new ReadOnlyFile(fd, IdentityOf(st)));
}

ReadOnlyFile::~ReadOnlyFile() {
  ::close(static_cast<int>(handle_));
}

std::optional<std::size_t> ReadOnlyFile::ReadAt(std::uint64_t offset, std::size_t count,
                                                std::uint8_t* out, FileError* error) {
  const ssize_t got = ReadAllAt(static_cast<int>(handle_), out, count, static_cast<off_t>(offset));
  if (got < 0) {
    Report(error, FileError{std::strerror(errno), FileProblem::ReadFailed});
    return std::nullopt;
  }
  return static_cast<std::size_t>(got);
}

bool ReadFileBoundedInto(const std::string& path, std::size_t cap, Bytes& bytes, FileError* error,
                         FileIdentity* identity) {
  struct stat st {};
  const int fd = OpenRegular(path, st, error);
  if (fd < 0) return false;
  // Made only when it happens: a reader called once a case would pay for
  // the message every time.
  const auto tooLarge = [cap] {
    return FileError{"the file is larger than " + std::to_string(cap) + " bytes",
                     FileProblem::TooLarge};
  };
  if (static_cast<std::uint64_t>(st.st_size) > cap) {
    ::close(fd);
    Report(error, tooLarge());
    return false;
  }
  // One byte more than the cap is asked for, to see a file that grew.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > cap) break;
      bytes.resize(std::min(cap + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      Report(error, FileError{std::strerror(errno), FileProblem::ReadFailed});
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > cap) {
    ::close(fd);
    Report(error, tooLarge());
    return false;
  }
  if (identity && ::fstat(fd, &st) == 0) *identity = IdentityOf(st);
  ::close(fd);
  bytes.resize(got);
  return true;
}

std::optional<FileError> WriteFileSafely(const std::string& requested, ConstByteSpan bytes,
                                         FileIdentity* written) {
  // A link is followed, so the file it names is replaced and the link stays a link.
  std::string path = requested;
  struct stat link {};
  if (::lstat(requested.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* real = ::realpath(requested.c_str(), nullptr);
    if (!real) return SystemError();
    path = real;
    std::free(real);
  }
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return SystemError();
  if (exists) {
    if (!S_ISREG(old.st_mode)) return kNotRegular;
    // A read-only target stays protected, as an in-place write would find it.
    if (::access(path.c_str(), W_OK) != 0) return SystemError();
    // A new file would cut the other links off from the new bytes.
    if (old.st_nlink > 1) return WriteInPlace(path, bytes, written);
  }

  const std::string folder = FolderOf(path);
  const std::string prefix = TempPrefix(NameOf(path));
  RemoveStaleTemps(folder, prefix);
  std::string temp;
  const int fd = CreateTemp(folder, prefix, exists ? 0600 : 0666, temp);
  if (fd < 0) {
    // A folder that takes no new file still lets a writable file be rewritten.
    if (exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, bytes, written);
    return SystemError();
  }
  bool ok = WriteAllAt(fd, bytes.data(), bytes.size(), 0);
  if (ok && exists) {
    KeepOwnerAndMode(fd, old);
    KeepAttributes(path, fd);
  }
  ok = ok && ::fsync(fd) == 0;
  FileError failure = ok ? FileError{} : SystemError();
  struct stat st {};
  if (ok && written && ::fstat(fd, &st) == 0) *written = IdentityOf(st);
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = SystemError();
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = SystemError();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return failure;
  }
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace s9
#endif
