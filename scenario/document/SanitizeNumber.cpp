#include "scenario/document/SanitizeNumber.h"

#include <algorithm>

namespace scenwright {

std::string SanitizeNumber(std::string_view text) {
  if (text.empty()) return "0";
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "0";
  // Compared digit by digit, so any number of digits is safe.
  std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  if (digits.size() > 5 || (digits.size() == 5 && digits > "60000")) return "60000";
  return std::string(text);
}

}  // namespace scenwright
