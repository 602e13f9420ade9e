/*
 * Drives real Win32 windows for tests: it pumps messages until the thread is quiet, sends clicks,
 * looks up menu commands by caption and photographs windows. ClickAt and Screenshot both finish
 * their window work through Settle, so the effects of posted messages are in place before a test
 * looks. Screenshot copies the window into a pixel buffer, counts its colours and hands the buffer
 * to WritePng, which encodes it through WIC. All of it belongs on the thread that owns the
 * windows, because Settle dispatches only the calling thread's messages.
 */
#include "tests/gui/win32/Win32Testing.h"

// (after windows.h, which they need)
#include <wincodec.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "common/win32/WideText.h"

namespace s9::win32gui::test {
namespace {

// Searches depth first. An item that opens a submenu is only descended into, its own caption never
// compared, and command is left untouched when nothing matches.
bool FindCommand(HMENU menu, const std::wstring& caption, int& command) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
    std::wstring shown = text;
    // Drops the shortcut shown after the tab, so "&Open\tCtrl+O" matches "&Open".
    if (auto tab = shown.find(L'\t'); tab != std::wstring::npos) shown.resize(tab);
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (FindCommand(sub, caption, command)) return true;
    } else if (shown == caption) {
      command = static_cast<int>(GetMenuItemID(menu, i));
      return true;
    }
  }
  return false;
}

// Expects rows from the top down, width * 4 bytes each, with no padding.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& bgra) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
    return false;
  bool ok = false;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  wchar_t full[MAX_PATH * 2] = {};
  // Makes the path absolute and turns the "/" that Screenshot joins with into a backslash.
  GetFullPathNameW(win32::WidePath(path).c_str(), MAX_PATH * 2, full, nullptr);
  const std::wstring wide = full;
  // The chain stops at the first failure, leaving later pointers null, hence the null checks
  // before the releases.
  if (SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromFilename(wide.c_str(), GENERIC_WRITE)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
      SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(width, height))) {
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    // The frame has to be committed before the encoder, which then completes the file.
    ok = SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WritePixels(height, width * 4, static_cast<UINT>(bgra.size()),
                                      const_cast<BYTE*>(bgra.data()))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  }
  if (frame) frame->Release();
  if (encoder) encoder->Release();
  if (stream) stream->Release();
  factory->Release();
  return ok;
}

}  // namespace

void Settle(int quietMs) {
  DWORD last = GetTickCount();
  for (;;) {
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (any) last = GetTickCount();
    // Any message restarts the wait: with quietMs at 150 and the last one at tick 1000, this
    // returns from tick 1150 on. A timer firing more often than quietMs would keep it from
    // returning. Unsigned subtraction stays right when the tick count wraps.
    if (GetTickCount() - last >= static_cast<DWORD>(quietMs)) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

void ClickAt(HWND hwnd, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  // SendMessageW calls the window procedure directly, so the real pointer does not move and each
  // handler has finished before the next message goes out.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, at);
  Settle();
}

int MenuCommand(HWND window, const std::wstring& caption) {
  int command = 0;
  HMENU bar = GetMenu(window);
  return bar && FindCommand(bar, caption, command) ? command : 0;
}

int Screenshot(HWND window, const std::string& name) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Settle();
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // From the menu bar's top to the client area's bottom: what Wine draws itself.
  const int menu = GetMenu(window) ? GetSystemMetrics(SM_CYMENU) : 0;
  const int width = client.right, height = client.bottom + menu;
  if (width <= 0 || height <= 0) return 0;
  HDC screen = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, the row order WritePng needs.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // A window DC starts at the frame's corner, so the client origin is made relative to it and
  // raised by the menu: with the frame's top at 50, origin.y at 92 and a menu of 19, copying
  // starts at row 23.
  BitBlt(memory, 0, 0, width, height, screen, origin.x - frame.left, origin.y - frame.top - menu,
         SRCCOPY);
  SelectObject(memory, old);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  // The section's memory goes with the bitmap, so it is copied out before DeleteObject.
  std::memcpy(pixels.data(), bits, pixels.size());
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // GDI leaves no useful alpha, so each pixel is made opaque for the PNG; the colour count
    // ignores that byte.
    pixels[i + 3] = 0xFF;
    colours.insert(pixels[i] | (pixels[i + 1] << 8) | (pixels[i + 2] << 16));
  }
  std::filesystem::create_directories(std::filesystem::u8path(WRIGHT_SCREENSHOT_DIR));
  if (!WritePng(std::string(WRIGHT_SCREENSHOT_DIR) + "/" + name + ".png", width, height, pixels))
    return 0;
  return static_cast<int>(colours.size());
}

}  // namespace s9::win32gui::test
