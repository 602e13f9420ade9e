// Windows keeps a user's state in the local application data folder, asked
// of the shell (it may be moved, and %LOCALAPPDATA% may be unset or stale in
// a program started by another); XDG and HOME mean nothing there.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "common/UserFolders.h"
#include "common/win32/WideText.h"

namespace s9 {

std::string UserStateFolder() {
  wchar_t* folder = nullptr;
  const HRESULT result =
      SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder);
  std::string path;
  if (SUCCEEDED(result) && folder && *folder) path = win32::Narrow(folder) + "\\wright";
  CoTaskMemFree(folder);
  return path;
}

const char* NoUserStateFolderReason() {
  return "Windows names no local application data folder";
}

}  // namespace s9
