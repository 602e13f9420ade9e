#pragma once
// Windows' wide strings from and to the programs' UTF-8 (wchar_t is UTF-16 there).
#include <cstddef>
#include <string>
#include <string_view>

#include "common/Utf16.h"

namespace s9::win32 {

inline std::wstring Wide(std::string_view utf8) {
  std::u16string u = Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

inline std::string Narrow(std::wstring_view wide) {
  return Utf16ToUtf8(
      std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

// A path for the wide file APIs: '/' becomes '\', so Windows and Wine take
// the same path a POSIX caller would write; one whose full form reaches
// Windows' limit (MAX_PATH) goes in its long form (ApiPath).
std::wstring WidePath(std::string_view utf8);

// A path as a person sees it on Windows ('/' as '\'), for the common dialogs,
// which take no long form.
std::wstring ShownPath(std::string_view utf8);

// Full paths from this many characters on go to the APIs in their long form:
// MAX_PATH less the 12 a folder's name must leave for its files' 8.3 names.
inline constexpr std::size_t kLongPathFrom = 248;

// `path` for the wide file APIs: where its full form (made absolute against
// the current folder, "." and ".." resolved, as Windows does before the
// limit applies) is kLongPathFrom characters or more, that full form with
// the prefix that lifts the limit; otherwise `path` itself, '/' as '\'.
std::wstring ApiPath(std::wstring path);

// The long form of a full path: "\\?\" before a drive path, "\\?\UNC\"
// for "\\server\share\..."; a path already in a prefixed form (or a device
// path "\\.\") and a path neither absolute nor UNC stay as they are.
std::wstring LongPathForm(std::wstring_view full);

// The system's message for a Win32 error code, in the wording the POSIX side
// gives for the same cause where there is one, so both desktops report alike.
std::string ErrorText(unsigned long code);

}  // namespace s9::win32
