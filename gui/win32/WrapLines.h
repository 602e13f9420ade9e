#pragma once
// A label's text in lines as a word-wrapping label breaks it (DrawText's
// DT_WORDBREAK, Qt's word wrap): paragraphs at "\n", each broken after the
// last space that still fits, the spaces at a break swallowed; a word wider
// than the label is broken where it overflows.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace s9::win32gui {

// `fits(text)`: how many of the leading characters of `text` fit the width.
std::vector<std::wstring> WrapLines(std::wstring_view text,
                                    const std::function<std::size_t(std::wstring_view)>& fits);

}  // namespace s9::win32gui
