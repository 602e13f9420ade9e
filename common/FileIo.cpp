/*
 * Reads files in chunks through a descriptor, and replaces a file by writing a temporary neighbour
 * and renaming it over the target. Until that rename succeeds, the target keeps its old content.
 * Failures carry the text for errno, so SystemError has to run before another call can change
 * errno.
 */
#include "common/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace s9 {
namespace {

FileError SystemError() {
  return FileError{std::strerror(errno)};
}

// write may take fewer bytes than asked, so the loop moves on by what was taken.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path, FileError* error) {
  return ReadFileUpTo(path, SIZE_MAX, error);
}

// A file longer than limit is cut there without an error. The size from fstat only reserves
// memory; the loop reads until the end of the file or the limit.
std::optional<Bytes> ReadFileUpTo(const std::string& path, std::size_t limit, FileError* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = SystemError();
    return std::nullopt;
  }
  Bytes bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
  std::uint8_t chunk[65536];
  while (bytes.size() < limit) {
    ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = SystemError();
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<FileError> WriteFileSafely(const std::string& requested, ConstByteSpan bytes) {
  // A link is followed, so the file it names is replaced and the link stays a link.
  std::string path = requested;
  struct stat link {};
  if (::lstat(requested.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    // realpath allocates its result, and fails for a link whose target does not exist.
    char* real = ::realpath(requested.c_str(), nullptr);
    if (!real) return SystemError();
    path = real;
    std::free(real);
  }
  // The new file keeps the old one's permissions where there is an old one.
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return FileError{"not a regular file"};
    // A read-only target stays protected, as an in-place write would find it.
    if (::access(path.c_str(), W_OK) != 0) return SystemError();
    mode = st.st_mode & 07777;
  }
  // In the target's own folder, so that the rename normally stays within one file system.
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return SystemError();
  // mkstemp creates the file with mode 0600, hence the fchmod. fsync precedes the rename so that
  // the name does not come to stand for data still unwritten.
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // Taken before close and unlink can overwrite errno.
  FileError failure = ok ? FileError{} : SystemError();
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
  return std::nullopt;
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

}  // namespace s9
