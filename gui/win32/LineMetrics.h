#pragma once
// How lines of text are spaced, as the described programs space them: two
// pixels more than the font's size (or its own spacing where that is less),
// with the baseline raised where the font's cell is taller than the line, so
// a Chinese character ends one pixel below the line's top.
#include <windows.h>

namespace s9::win32gui {

struct LineMetrics {
  int step, ascent, baseline;
};

// The metrics of the font selected into `dc`.
LineMetrics MeasureLines(HDC dc);
// The metrics of `font` (the system's font for null), measured once: the
// renderer's fonts live as long as the program.
const LineMetrics& FontLines(HFONT font);

}  // namespace s9::win32gui
