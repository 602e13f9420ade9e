#pragma once
// The multi-edit options dialog (136, "资源修改选项"): which of the governed
// controls a confirm over several officers writes.
#include "save/pages/officers/MultiEditFlags.h"

namespace s9::ui {
class DesktopServices;
}

namespace savewright {

// Shows the flags as last confirmed; OK stores the boxes' choice into
// `flags` and returns true, Cancel keeps them and returns false.
bool RunMultiEditOptions(s9::ui::DesktopServices& services, MultiEditFlags& flags);

}  // namespace savewright
