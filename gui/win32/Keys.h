#pragma once
// Key names as the programs write them ("Ctrl+Shift+Z", "Alt+?", "F2") as
// Win32 accelerator keys.
#include <windows.h>

#include <string>

namespace s9::win32gui {

// False when the text names no key. "?" and "/" are the same key (Shift
// tells them apart on a US keyboard).
bool ParseKeys(const std::string& keys, BYTE& flags, WORD& key);

}  // namespace s9::win32gui
