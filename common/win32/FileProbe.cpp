/*
 * Answers questions about a path from the file system's state at that moment: ProbePath reads only
 * the attributes, while CheckOpensForReading really opens it.
 */
#include "common/FileProbe.h"

#include <windows.h>

#include "common/win32/WideText.h"

namespace s9 {

PathKind ProbePath(const std::string& path) {
  if (path.empty()) return PathKind::Missing;
  const DWORD attributes = GetFileAttributesW(win32::WidePath(path).c_str());
  // Any failure to read the attributes counts as missing, including a denied access.
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return PathKind::Other;
  return PathKind::Regular;
}

// Full sharing lets other programs keep reading, writing or deleting during the check; nullopt
// means the open succeeded.
std::optional<FileError> CheckOpensForReading(const std::string& path) {
  // Backup semantics let a folder open, as it does for reading on POSIX.
  HANDLE h = CreateFileW(win32::WidePath(path).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FileError{win32::ErrorText(GetLastError())};
  CloseHandle(h);
  return std::nullopt;
}

}  // namespace s9
