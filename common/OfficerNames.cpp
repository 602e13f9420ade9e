/*
 * Splits the embedded UTF-8 name list into lines once, on first use, and hands out the same vector
 * from then on. Blank lines keep their place, because a name's index is its officer number.
 */
#include "common/OfficerNames.h"

#include <cstddef>
#include <string_view>

extern const unsigned char kOfficerNamesUtf8[];
extern const std::size_t kOfficerNamesUtf8Size;

namespace s9 {

const std::vector<std::string>& OfficerNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    std::string_view text(reinterpret_cast<const char*>(kOfficerNamesUtf8), kOfficerNamesUtf8Size);
    while (!text.empty() && static_cast<int>(out.size()) < kOfficerNameCount) {
      std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      out.emplace_back(line);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // Fills a short list up with empty names.
    out.resize(kOfficerNameCount);
    return out;
  }();
  return names;
}

}  // namespace s9
