#include "gui/win32/WrapLines.h"

#include <algorithm>

namespace s9::win32gui {
namespace {

bool Wide(wchar_t c) {
  return c >= 0x2E80 && c != 0xFEFF && !(c >= 0xFF61 && c <= 0xFF9F);
}

// Marks that never begin a line, so a break never goes just before one.
bool Closing(wchar_t c) {
  return std::wstring_view(
             L",.;:!?)]}\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u3011\u300B\u300D")
             .find(c) != std::wstring_view::npos;
}

// Whether a line may end between `before` and `after`: at a space, or next
// to a Chinese character (which breaks anywhere) unless `after` closes.
bool BreakBetween(wchar_t before, wchar_t after) {
  if (before == L' ' || after == L' ') return true;
  return (Wide(before) || Wide(after)) && !Closing(after);
}

}  // namespace

std::vector<std::wstring> WrapLines(std::wstring_view text,
                                    const std::function<std::size_t(std::wstring_view)>& fits) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(L'\n', start);
    std::wstring paragraph(text.substr(start, end == std::wstring_view::npos ? end : end - start));
    std::erase(paragraph, L'\r');
    std::wstring_view rest = paragraph;
    if (rest.empty()) lines.emplace_back();
    while (!rest.empty()) {
      const std::size_t fit = std::min(rest.size(), std::max<std::size_t>(1, fits(rest)));
      std::size_t cut = fit;
      if (fit < rest.size()) {
        // The last place a line may end, up to the first character that overflows.
        for (std::size_t at = fit; at > 0; --at)
          if (BreakBetween(rest[at - 1], rest[at])) {
            cut = at;
            break;
          }
      }
      std::wstring_view line = rest.substr(0, cut);
      rest.remove_prefix(cut);
      if (!rest.empty() && (rest.front() == L' ' || line.ends_with(L' '))) {
        while (!line.empty() && line.back() == L' ') line.remove_suffix(1);
        const std::size_t word = rest.find_first_not_of(L' ');
        rest.remove_prefix(word == std::wstring_view::npos ? rest.size() : word);
      }
      lines.emplace_back(line);
    }
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace s9::win32gui
