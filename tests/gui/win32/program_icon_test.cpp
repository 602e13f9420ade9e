// Each program's .exe carries its icon: an icon group under number 1 (and
// Savewright's 107, which its about box shows) with the sizes the title bar
// and the desktop use, drawn from the letter tile rather than left blank.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Program {
  const wchar_t* path;
  std::vector<int> groups;
};

// The distinct colours of the icon drawn at `size`, or 0 if it is missing.
int DrawnColours(HMODULE module, int group, int size) {
  auto icon = static_cast<HICON>(
      LoadImageW(module, MAKEINTRESOURCEW(group), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (!icon) return 0;
  ICONINFO info{};
  BITMAP colour{};
  const bool sized = GetIconInfo(icon, &info) && info.hbmColor &&
                     GetObjectW(info.hbmColor, sizeof colour, &colour) && colour.bmWidth == size;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (!sized) {
    DestroyIcon(icon);
    return 0;
  }
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, canvas);
  RECT all{0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::set<unsigned> colours;
  for (int i = 0; i < size * size; ++i) colours.insert(static_cast<unsigned*>(bits)[i] & 0xFFFFFF);
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  DestroyIcon(icon);
  return static_cast<int>(colours.size());
}

TEST(ProgramIcon, EachExeCarriesItsIconAtTheSizesShown) {
  const Program programs[] = {{WRIGHT_SCENWRIGHT_EXE, {1}}, {WRIGHT_SAVEWRIGHT_EXE, {1, 107}}};
  for (const Program& program : programs) {
    HMODULE module = LoadLibraryExW(program.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << GetLastError();
    for (int group : program.groups) {
      EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(group), RT_GROUP_ICON), nullptr) << group;
      for (int size : {16, 32, 48})
        // A letter on a tile, smoothed: more than a background and a letter.
        EXPECT_GT(DrawnColours(module, group, size), 4) << group << " at " << size;
    }
    FreeLibrary(module);
  }
}

}  // namespace
