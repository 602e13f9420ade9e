#pragma once
// std::filesystem paths from and to the programs' UTF-8 strings. On Windows a
// path made from a plain std::string goes through the C library's code page,
// which turns CJK names into other files' names; the u8 forms never do.
#include <filesystem>
#include <string>
#include <string_view>

namespace s9 {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace s9
