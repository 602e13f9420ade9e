#pragma once
// The about box's layout, apart from its handlers.
#include "common/ui/Control.h"

namespace scenwright::layout {

inline constexpr s9::ui::Rect kAboutBox{0, 0, 254, 222};
inline constexpr const char* kAboutCaption = "关于";
inline constexpr s9::ui::Rect kAboutPanel{8, 8, 238, 170};
// Both pictures share one place; the second covers the first.
inline constexpr s9::ui::Rect kAboutPicture{8, 8, 96, 96};
inline constexpr s9::ui::Rect kProductName{112, 16, 118, 16};
inline constexpr s9::ui::Rect kVersion{112, 40, 118, 14};
inline constexpr s9::ui::Rect kCredit1{8, 116, 222, 14};
inline constexpr s9::ui::Rect kCredit2{8, 136, 222, 14};
inline constexpr s9::ui::Rect kOkButton{89, 188, 75, 25};
inline constexpr const char* kProductNameText = "Scenwright";
inline constexpr const char* kVersionText = "版本 1.0";
inline constexpr const char* kCredit1Text = "Wright 工作室 制作";
inline constexpr const char* kCredit2Text = "献给三国志9的各位玩家";
inline constexpr const char* kOkText = "OK";

}  // namespace scenwright::layout
