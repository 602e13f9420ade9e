/*
 * Turns a key description into the modifier flags and virtual-key code of a Win32 accelerator, one
 * part between plus signs at a time.
 */
#include "gui/win32/Keys.h"

#include <algorithm>
#include <cctype>

namespace s9::win32gui {

// Parts it does not know are skipped, and the last key named wins. "ctrl + f2" gives FCONTROL and
// VK_F1 + 2 - 1, which is VK_F2. The flags hold modifiers only, without FVIRTKEY.
bool ParseKeys(const std::string& keys, BYTE& flags, WORD& key) {
  flags = 0;
  key = 0;
  std::size_t start = 0;
  while (start <= keys.size()) {
    std::size_t plus = keys.find('+', start + 1);
    std::string part =
        keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    // Upper case serves the result as well as the comparison: the virtual-key codes of letters and
    // digits are their upper-case ASCII values.
    std::string upper = part;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "CTRL")
      flags |= FCONTROL;
    else if (upper == "ALT")
      flags |= FALT;
    else if (upper == "SHIFT")
      flags |= FSHIFT;
    else if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0])))
      key = static_cast<WORD>(upper[0]);
    else if (upper.size() >= 2 && upper[0] == 'F' &&
             std::isdigit(static_cast<unsigned char>(upper[1])))
      key = static_cast<WORD>(VK_F1 + std::stoi(upper.substr(1)) - 1);
    else if (upper == "/" || upper == "?") {
      key = VK_OEM_2;
      if (upper == "?") flags |= FSHIFT;
    } else if (upper == "DEL" || upper == "DELETE")
      key = VK_DELETE;
    else if (upper == "INS")
      key = VK_INSERT;
    else if (upper == "ENTER")
      key = VK_RETURN;
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return key != 0;
}

}  // namespace s9::win32gui
