/*
 * Joins, splits and converts path strings as plain text, without touching the disk.
 */
#include "save/shell/WindowsPath.h"

#include <algorithm>

namespace savewright {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += kPathSeparator;
  path += name;
  return path;
}

std::string NativePath(std::string_view path) {
  std::string native(path);
#if defined(_WIN32)
  std::replace(native.begin(), native.end(), '/', '\\');
#else
  std::replace(native.begin(), native.end(), '\\', '/');
#endif
  return native;
}

std::string FolderOfPath(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos) return {};
  // A separator at index 0 also leaves an empty folder: "/a.s9" gives nothing, just as "a.s9" does
  // above.
  return std::string(path.substr(0, cut));
}

}  // namespace savewright
