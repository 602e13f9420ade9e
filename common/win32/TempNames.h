#pragma once
// The names of the temporary files a save writes beside its target, and how
// a later save of the same target tells a killed save's leftover from every
// other file.
#include <cstddef>
#include <string>
#include <string_view>

namespace s9::win32 {

// Random letters at the end of each temporary name.
inline constexpr std::size_t kTempSuffix = 6;

// The path every temporary file of a save to `target` starts with: the
// target's folder, the first 64 UTF-16 units of its name (short enough for
// any file system: Windows takes 255 units, and Wine's host 255 bytes of
// UTF-8, which 85 CJK characters already fill), the hash of its whole name,
// so that targets with the same start never share one, and ".tmp-".
std::wstring TempPrefix(const std::wstring& target);

// Whether `name` (no folder) is one this layer's saves give a temporary file
// of the target whose TempPrefix ends in `prefixName`: that, then exactly
// kTempSuffix of kTempLetters.
bool IsTempName(std::wstring_view name, std::wstring_view prefixName);

// The letters a temporary name may end in.
inline constexpr std::wstring_view kTempLetters = L"abcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace s9::win32
