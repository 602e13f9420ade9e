/*
 * Turns the programs' UTF-8 paths into what the wide file APIs take, and Win32 error codes into
 * text. WidePath widens and hands over to ApiPath, which measures the full form and calls
 * LongPathForm only for a long one; ShownPath stops after turning the slashes.
 */
#include "common/win32/WideText.h"

#include <windows.h>

namespace s9::win32 {

namespace {

bool Prefixed(std::wstring_view path) {
  return path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\") ||
         path.starts_with(L"\\??\\");
}

}  // namespace

std::wstring LongPathForm(std::wstring_view full) {
  // Must come before the UNC test, since "\\?\" also begins with two backslashes and would gain a
  // second prefix.
  if (Prefixed(full)) return std::wstring(full);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(full.substr(2));
  // "C:\" passes, but "C:notes" depends on the drive's current folder and comes back unchanged.
  const bool drive = full.size() >= 3 && full[1] == L':' && full[2] == L'\\' &&
                     ((full[0] >= L'A' && full[0] <= L'Z') || (full[0] >= L'a' && full[0] <= L'z'));
  return drive ? L"\\\\?\\" + std::wstring(full) : std::wstring(full);
}

std::wstring ApiPath(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  if (path.empty() || Prefixed(path)) return path;
  // With no buffer the call returns the size needed, closing zero included.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD got = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  // Success returns the length without the zero, so it is below needed; a larger result means the
  // full path grew between the calls, as when another thread changes the current folder.
  if (got == 0 || got >= needed) return path;
  full.resize(got);
  return full.size() >= kLongPathFrom ? LongPathForm(full) : path;
}

std::wstring ShownPath(std::string_view utf8) {
  std::wstring path = Wide(utf8);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring WidePath(std::string_view utf8) {
  return ApiPath(Wide(utf8));
}

std::string ErrorText(unsigned long code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return "Permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_DIRECTORY:
      return "Is a directory";
  }
  wchar_t* text = nullptr;
  DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // Copied before LocalFree releases the system's buffer.
  std::string out = n ? Narrow(std::wstring_view(text, n)) : std::string();
  if (text) LocalFree(text);
  // System messages end in a full stop and a line break, which would spoil a sentence built around
  // them.
  while (!out.empty() &&
         (out.back() == '\n' || out.back() == '\r' || out.back() == '.' || out.back() == ' '))
    out.pop_back();
  if (out.empty()) out = "Windows error " + std::to_string(code);
  return out;
}

}  // namespace s9::win32
