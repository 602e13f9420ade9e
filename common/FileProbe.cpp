/*
 * Asks the system about a path without reading any content. stat follows links, so a dangling link
 * counts as Missing, as does a path that stat may not reach for lack of permission.
 */
#include "common/FileProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace s9 {

PathKind ProbePath(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::Missing;
  if (S_ISREG(st.st_mode)) return PathKind::Regular;
  if (S_ISDIR(st.st_mode)) return PathKind::Folder;
  return PathKind::Other;
}

std::optional<FileError> CheckOpensForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileError{std::strerror(errno)};
  ::close(fd);
  return std::nullopt;
}

}  // namespace s9
