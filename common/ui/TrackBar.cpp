#include "common/ui/TrackBar.h"

#include <algorithm>

namespace s9::ui {

void TrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  Changed();
}

void TrackBar::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  SetPosition(position_);
  Changed();
}

void TrackBar::UserRelease(int position) {
  TakeFocusFromPerson();
  SetPosition(position);
  if (!OnScroll) return;
  OnScroll(TrackBarCode::ThumbTrack, position_);
  OnScroll(TrackBarCode::ThumbPosition, position_);
  OnScroll(TrackBarCode::EndTrack, position_);
}

}  // namespace s9::ui
