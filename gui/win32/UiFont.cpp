/*
 * Turns a font description into a GDI font whose Chinese characters measure exactly two ASCII
 * cells where a nearby size allows it. UiFont fills a missing name or size from the fallback,
 * ResolveFace settles on an installed face, and sizes are then made and measured until one passes.
 * Faces and finished fonts stay in function-local static maps, so a repeated request measures
 * nothing, and a caller must not delete the handle it gets because later calls return the same
 * one.
 */
#include "gui/win32/UiFont.h"

#include <map>

#include "common/win32/WideText.h"

namespace s9::win32gui {
namespace {

constexpr int kDefaultPixels = 12;

int CALLBACK Found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool Installed(const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // The field holds LF_FACESIZE characters with the closing zero, so a longer name is looked up by
  // its first 31.
  lstrcpynW(query.lfFaceName, face.c_str(), LF_FACESIZE);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &query, Found, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

const std::wstring& ResolveFace(const std::string& requested) {
  static std::map<std::string, std::wstring> cache;
  if (auto it = cache.find(requested); it != cache.end()) return it->second;
  std::wstring face;
  // An empty name counts as SimSun, which a system may list under its Chinese or its English name.
  const bool simSun =
      requested.empty() || requested == "宋体" || requested == "SimSun" || requested == "NSimSun";
  if (simSun) {
    for (const wchar_t* name : {L"宋体", L"SimSun", L"NSimSun"})
      if (face.empty() && Installed(name)) face = name;
  } else if (Installed(win32::Wide(requested))) {
    face = win32::Wide(requested);
  }
  if (face.empty()) face = CjkFace();
  return cache[requested] = face;
}

HFONT Make(const std::wstring& face, int pixels, bool bold) {
  // The negative height asks for the character height; a positive one would mean the whole cell,
  // leading included, and give smaller glyphs.
  return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, face.c_str());
}

}  // namespace

const std::wstring& CjkFace() {
  static const std::wstring face = [] {
    for (const wchar_t* name :
         {L"NSimSun", L"MS Gothic", L"Noto Sans Mono CJK SC", L"Noto Sans Mono CJK TC",
          L"WenQuanYi Zen Hei Mono", L"Noto Sans CJK SC", L"Droid Sans Fallback"})
      if (Installed(name)) return std::wstring(name);
    return std::wstring(L"Courier New");
  }();
  return face;
}

bool CjkIsTwoCells(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE ascii{}, cjk{}, mixed{};
  GetTextExtentPoint32W(dc, L"a", 1, &ascii);
  GetTextExtentPoint32W(dc, L"中", 1, &cjk);
  GetTextExtentPoint32W(dc, L"中a中", 3, &mixed);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // With "a" 6 pixels wide, the Chinese character must be 12 and the mixed text 30, so the rule
  // has to hold in a run as well as for single characters.
  return ascii.cx > 0 && cjk.cx == 2 * ascii.cx && mixed.cx == 5 * ascii.cx;
}

HFONT UiFont(const ui::Font& font, const ui::Font& fallback) {
  const std::string& requested = font.name.empty() ? fallback.name : font.name;
  const int pixels =
      font.pixels > 0 ? font.pixels : (fallback.pixels > 0 ? fallback.pixels : kDefaultPixels);
  static std::map<std::string, HFONT> made;
  const std::string key = requested + "|" + std::to_string(pixels) + (font.bold ? "|b" : "");
  if (auto it = made.find(key); it != made.end()) return it->second;
  const std::wstring& face = ResolveFace(requested);
  // The nearest size, trying below before above, at which the two-cell rule
  // holds; as asked when none near does.
  HFONT chosen = nullptr;
  // For 12 pixels the order is 12, 11, 13, 10, 14; a size under 6 is passed over, so 6 tries only
  // 6, 7 and 8.
  for (int delta : {0, -1, 1, -2, 2}) {
    if (pixels + delta < 6) continue;
    HFONT candidate = Make(face, pixels + delta, font.bold);
    if (CjkIsTwoCells(candidate)) {
      chosen = candidate;
      break;
    }
    DeleteObject(candidate);
  }
  if (!chosen) chosen = Make(face, pixels, font.bold);
  return made[key] = chosen;
}

}  // namespace s9::win32gui
