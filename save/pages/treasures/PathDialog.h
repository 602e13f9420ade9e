#pragma once
// The path confirmation (dialog 150, "确认路径") that export and import of the
// new-treasure file ask first: the path in edit 1007, "确定" takes it,
// "取消" ends the export or import.
#include <optional>
#include <string>

namespace s9::ui {
class DesktopServices;
}

namespace savewright {

inline constexpr int kPathDialogId = 150;
inline constexpr int kPathEdit = 1007;

// Runs the dialog modally with `path` in its edit; the edit's text (at most
// 255 bytes) on "确定", nullopt on "取消".
std::optional<std::string> ConfirmPath(s9::ui::DesktopServices& services, const std::string& path);

}  // namespace savewright
