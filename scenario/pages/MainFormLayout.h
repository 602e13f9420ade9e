#pragma once
// The main window's layout, kept apart from its handlers like a form file.
#include <array>
#include <string_view>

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
  const char* name;
  const char* caption;
  bool enabled;
};
extern const std::array<MenuEntry, 8> kMenu;
// The row of the menu item with this name; a name the table lacks is a
// fault of the table and throws std::logic_error.
const MenuEntry& MenuRow(std::string_view name);

struct ShortcutEntry {
  const char* name;
  const char* caption;
  const char* shortcut;  // alternatives apart by "; "
};
extern const std::array<ShortcutEntry, 3> kEditMenu;
// The row of the edit menu's item with this name; throws like MenuRow.
const ShortcutEntry& EditMenuRow(std::string_view name);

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
