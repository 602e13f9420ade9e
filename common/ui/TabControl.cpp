/*
 * Keeps the tab captions and the current index, which SetCurSel changes silently and UserSelectTab
 * changes between its two callbacks.
 */
#include "common/ui/TabControl.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void TabControl::AddTab(std::string caption) {
  tabs_.push_back(std::move(caption));
  if (current_ < 0) current_ = 0;
  Changed();
}

void TabControl::SetCurSel(int index) {
  if (index < -1 || index >= static_cast<int>(tabs_.size()) || index == current_) return;
  current_ = index;
  Changed();
}

void TabControl::UserSelectTab(int index) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  if (index == current_) return;
  // Runs before the index moves, so a handler still reads the tab being left.
  if (OnSelChanging) OnSelChanging();
  SetCurSel(index);
  if (OnSelChange) OnSelChange();
}

}  // namespace s9::ui
