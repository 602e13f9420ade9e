#pragma once
// The path confirmation (dialog 150, "确认路径") that export and import of the
// new-treasure file ask first: the path in edit 1007, "确定" takes it,
// "取消" ends the export or import.
#include <optional>
#include <span>
#include <string>

#include "save/shell/DialogTemplate.h"

namespace s9::ui {
class Button;
class DesktopServices;
class Edit;
}  // namespace s9::ui

namespace savewright {

inline constexpr int kPathDialogId = 150;
inline constexpr int kPathEdit = 1007;

std::span<const DialogItem> PathDialogItems();

// The dialog's controls as typed handles; throws std::logic_error naming the
// number of a control the items lack or hold as another kind.
struct PathDialogControls {
  explicit PathDialogControls(const DialogItems& items);
  s9::ui::Edit& path;
  s9::ui::Button& ok;
  s9::ui::Button& cancel;
};

// Runs the dialog modally with `path` in its edit; the edit's text (at most
// 255 bytes) on "确定", nullopt on "取消".
std::optional<std::string> ConfirmPath(s9::ui::DesktopServices& services, const std::string& path);

}  // namespace savewright
