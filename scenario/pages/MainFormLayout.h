#pragma once
// The main window's layout, kept apart from its handlers like a form file.
#include <array>

#include "common/ui/Control.h"
#include "common/ui/DesktopServices.h"

namespace scenwright::layout {

inline constexpr s9::ui::Rect kMainForm{0, 0, 392, 424};
inline constexpr const char* kMainCaption = "Scenwright";
// The user-interface font (GB2312 character set on the original desktop).
inline constexpr const char* kFontName = "宋体";
inline constexpr int kFontPixels = 12;
inline constexpr s9::ui::Rect kStatusBar{0, 405, 392, 19};
inline constexpr s9::ui::Rect kPageControl{0, 0, 392, 405};
// Client area of a tab sheet inside the page control.
inline constexpr s9::ui::Rect kSheet{4, 24, 384, 377};

struct PageEntry {
  const char* sheet;
  const char* caption;
};
// Index order: the index is what the cross-page navigation uses.
extern const std::array<PageEntry, 12> kPages;

struct MenuEntry {
  const char* caption;
  bool enabled;
};
// File1, Open1, Reload1, Save1, SaveAs, Exit1, About1, About2.
extern const std::array<MenuEntry, 8> kMenu;

struct ShortcutEntry {
  const char* caption;
  const char* shortcut;  // alternatives apart by "; "
};
// Edit1, Undo1, Redo1.
extern const std::array<ShortcutEntry, 3> kEditMenu;

struct LabelEntry {
  const char* caption;
  s9::ui::Rect bounds;
  int pixels;  // 0: the form's size
};
// LabelCreditName, LabelCreditVersion, LabelCreditBy, LabelCreditLine.
extern const std::array<LabelEntry, 4> kCredits;

s9::ui::FileDialogRequest OpenDialogRequest();
s9::ui::FileDialogRequest SaveDialogRequest();

}  // namespace scenwright::layout
