/*
 * Steps a position within its range, silently from code and with callbacks from UserArrow.
 */
#include "common/ui/UpDown.h"

#include <algorithm>
#include "common/ui/PersonAction.h"

namespace s9::ui {

void UpDown::SetPosition(int position) {
  // Bounds given backwards still work: 100 and 0 limit the position to 0 through 100.
  position = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  Changed();
}

void UpDown::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  SetPosition(position_);
  Changed();
}

void UpDown::UserArrow(UpDownButton button) {
  if (!PersonCanReach()) return;
  PersonAction action(*this, PersonAction::Typing);
  SetPosition(position_ + (button == UpDownButton::Up ? increment_ : -increment_));
  // Raised even when the position was already at its limit.
  if (OnArrowClick) OnArrowClick(button);
  if (OnClick) OnClick();
}

}  // namespace s9::ui
