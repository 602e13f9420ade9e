#pragma once
// Windows' wide strings from and to the programs' UTF-8 (wchar_t is UTF-16 there).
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
// the same path a POSIX caller would write.
std::wstring WidePath(std::string_view utf8);

// The system's message for a Win32 error code, in the wording the POSIX side
// gives for the same cause where there is one, so both desktops report alike.
std::string ErrorText(unsigned long code);

}  // namespace s9::win32
