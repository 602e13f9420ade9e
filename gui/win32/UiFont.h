#pragma once
// The user-interface font on Windows: 宋体 (SimSun) where installed, else
// another CJK font, at the pixel size nearest the one asked for at which a
// Chinese character is exactly two ASCII cells, so list lines stay in columns.
#include <windows.h>

#include <string>

#include "common/ui/Control.h"

namespace s9::win32gui {

// The font for a headless description; an empty name or size takes
// `fallback`'s. Fonts are made once and live as long as the program.
HFONT UiFont(const ui::Font& font, const ui::Font& fallback);

// The face used where the asked-for one is missing.
const std::wstring& CjkFace();

// Whether a Chinese character is two ASCII cells wide in `font`.
bool CjkIsTwoCells(HFONT font);

}  // namespace s9::win32gui
