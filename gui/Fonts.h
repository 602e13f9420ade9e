#pragma once
// The user-interface font. The described programs draw with 宋体, in which a
// Chinese character is exactly two ASCII cells wide, so their list lines line
// up in columns. Where 宋体 is missing a fixed-width CJK font stands in, at a
// pixel size where that rule still holds.
#include <QFont>
#include <QString>

#include "common/ui/Control.h"

namespace s9::gui {

// The font for a headless font description; an empty name or size takes
// `fallback`'s.
QFont UiFont(const ui::Font& font, const ui::Font& fallback);

// The distance between lines of text as the described programs space them
// (the font's pixel size and two), which is tighter than the stand-in
// font's own line spacing; and where the baseline lies in such a line.
int LineStep(const QFont& font);
int LineBaseline(const QFont& font);

// The family used when the requested one is not installed.
QString FixedCjkFamily();

// Whether one CJK character is exactly as wide as two ASCII characters.
bool CjkIsTwoCells(const QFont& font);

}  // namespace s9::gui
