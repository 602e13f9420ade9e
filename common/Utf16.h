#pragma once
// UTF-8 <-> UTF-16 for the places that speak UTF-16 (Windows' wide APIs).
// Done here rather than by the system, so no text passes a code page.
#include <string>
#include <string_view>

namespace s9 {

// Broken UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace s9
