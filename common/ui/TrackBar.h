#pragma once
// A Win32 track bar (slider). TBM_SETPOS raises nothing; a person dragging the
// slider and letting go raises WM_HSCROLL with TB_THUMBTRACK, TB_THUMBPOSITION
// and TB_ENDTRACK, each with the position.
#include <functional>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

enum class TrackBarCode { ThumbTrack, ThumbPosition, EndTrack };

class TrackBar : public Control {
 public:
  TrackBar(Control* parent, std::string name) : Control(parent, std::move(name), Kind::TrackBar) {}
  bool CanFocus() const override { return true; }
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int minValue, int maxValue);
  int TickFrequency() const { return tickFrequency_; }
  void SetTickFrequency(int frequency) { tickFrequency_ = frequency; }
  int PageSize() const { return pageSize_; }
  void SetPageSize(int size) { pageSize_ = size; }
  // Single tick marks at chosen positions (TBM_SETTIC), besides the ends.
  const std::vector<int>& Tics() const { return tics_; }
  void AddTic(int position);
  std::function<void(TrackBarCode, int position)> OnScroll;
  void UserRelease(int position);

 private:
  int position_ = 0, min_ = 0, max_ = 100, tickFrequency_ = 1, pageSize_ = 10;
  std::vector<int> tics_;
};

}  // namespace s9::ui
