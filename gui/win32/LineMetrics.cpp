/*
 * Measures a font's line step and baseline, and keeps the result for each font so that painting
 * can ask for it freely.
 */
#include "gui/win32/LineMetrics.h"

#include <algorithm>
#include <map>

namespace s9::win32gui {

LineMetrics MeasureLines(HDC dc) {
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const int pixels = tm.tmHeight - tm.tmInternalLeading;
  const int spacing = tm.tmHeight + tm.tmExternalLeading;
  // Height 20 with internal leading 4 and no external leading gives min(20, 18) = 18.
  LineMetrics m{std::min(spacing, pixels + 2), tm.tmAscent, tm.tmAscent};
  if (spacing > m.step) {
    GLYPHMETRICS glyph{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, L'国', GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
      m.baseline = 1 + glyph.gmptGlyphOrigin.y;
  }
  return m;
}

// References into a std::map stay valid as fonts are added, so callers may hold the result.
const LineMetrics& FontLines(HFONT font) {
  static std::map<HFONT, LineMetrics> measured;
  if (auto it = measured.find(font); it != measured.end()) return it->second;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  const LineMetrics lines = MeasureLines(dc);
  if (old) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return measured[font] = lines;
}

}  // namespace s9::win32gui
