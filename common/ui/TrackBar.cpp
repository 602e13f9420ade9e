/*
 * Keeps a slider position within its range; the setters clamp it silently, and UserRelease reports
 * the clamped result through OnScroll.
 */
#include "common/ui/TrackBar.h"

#include <algorithm>
#include "common/ui/PersonAction.h"

namespace s9::ui {

void TrackBar::SetPosition(int position) {
  // std::clamp needs ordered bounds, so a maximum below the minimum counts as the minimum: with 10
  // and 5, every position becomes 10.
  position = std::clamp(position, min_, std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  Changed();
}

void TrackBar::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  // Pulls the old position into the new bounds.
  SetPosition(position_);
  Changed();
}

void TrackBar::AddTic(int position) {
  // As TBM_SETTIC, a position outside the range is refused.
  if (position < min_ || position > max_) return;
  tics_.push_back(position);
  Changed();
}

void TrackBar::UserRelease(int position) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  SetPosition(position);
  if (!OnScroll) return;
  OnScroll(TrackBarCode::ThumbTrack, position_);
  OnScroll(TrackBarCode::ThumbPosition, position_);
  OnScroll(TrackBarCode::EndTrack, position_);
}

}  // namespace s9::ui
