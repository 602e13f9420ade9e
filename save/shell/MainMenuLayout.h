#pragma once
// Menu 109 and accelerator table 109 of the main window.
#include <array>

namespace savewright {

enum MainCommand : int {
  kCommandAbout = 104,
  kCommandExit = 105,
  kCommandOpen = 138,
  kCommandSave = 139,
  kCommandSizingBorder = 143,
  kCommandTrainingViewer = 149,
  kCommandUndo = 160,
  kCommandRedo = 161,
};

inline constexpr int kMenuId = 109;
inline constexpr const char* kFileMenuCaption = "文件(&F)";
inline constexpr const char* kEditMenuCaption = "编辑";

struct MenuEntry {
  const char* caption;  // "-" is a separator
  int command;          // 0 for a separator
};

inline constexpr std::array<MenuEntry, 4> kFileMenu = {{
    {"读取存档...", kCommandOpen},
    {"保存存档...", kCommandSave},
    {"-", 0},
    {"退出(&X)", kCommandExit},
}};

inline constexpr std::array<MenuEntry, 2> kEditMenu = {{
    {"撤销", kCommandUndo},
    {"重做", kCommandRedo},
}};

// Alt with the character "?" and Alt with the character "/": the about box.
struct Accelerator {
  const char* keys;
  int command;
};

inline constexpr std::array<Accelerator, 5> kAccelerators = {{
    {"Alt+?", kCommandAbout},
    {"Alt+/", kCommandAbout},
    {"Ctrl+Z", kCommandUndo},
    {"Ctrl+Y", kCommandRedo},
    {"Ctrl+Shift+Z", kCommandRedo},
}};

}  // namespace savewright
