/*
 * Keeps a speed button's down state and releases its group siblings when it goes down. UserClick
 * changes the state first, so OnClick sees the result.
 */
#include "common/ui/SpeedButton.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void SpeedButton::SetDown(bool down) {
  // Without a group a button cannot stay down.
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  down_ = down;
  if (down_ && Parent()) {
    for (Control* sibling : Parent()->Children()) {
      if (sibling == this || sibling->GetKind() != Kind::SpeedButton) continue;
      auto* other = static_cast<SpeedButton*>(sibling);
      if (other->groupIndex_ == groupIndex_ && other->down_) {
        other->down_ = false;
        other->Changed();
      }
    }
  }
  Changed();
}

void SpeedButton::UserClick() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  // A down button without allowAllUp_ stays down, yet OnClick still follows.
  if (groupIndex_ != 0) {
    if (!down_)
      SetDown(true);
    else if (allowAllUp_)
      SetDown(false);
  }
  if (OnClick) OnClick();
}

}  // namespace s9::ui
