#pragma once
// Helpers for the Win32 front-end's tests: the message loop run until the
// windows are idle, a person's click on a native control, the menu item of
// a caption, and a screenshot of a window as PNG.
#include <windows.h>

#include <string>

namespace s9::win32gui::test {

// Dispatches messages until none has come for `quietMs`.
void Settle(int quietMs = 150);

// A left click at a point of `hwnd`'s client area, as the mouse delivers it.
void ClickAt(HWND hwnd, int x, int y);

// The command number of the menu item captioned `caption` (with its "&"),
// searched through every submenu of the window's menu bar; 0 if none.
int MenuCommand(HWND window, const std::wstring& caption);

// The window as drawn (menu bar and client area), written as a PNG file;
// returns the number of distinct colours in it, or 0 on failure.
int Screenshot(HWND window, const std::string& name);

}  // namespace s9::win32gui::test
