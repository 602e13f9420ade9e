#pragma once
// VCL TUpDown: two arrows stepping a position within a range. Setting the
// position in code raises nothing; a person's click on an arrow steps the
// position and raises OnArrowClick with the arrow. It does not take the focus.
#include <functional>

#include "common/ui/Control.h"

namespace s9::ui {

enum class UpDownButton { Up, Down };

class UpDown : public Control {
 public:
  UpDown(Control* parent, std::string name) : Control(parent, std::move(name), Kind::UpDown) {}
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int minValue, int maxValue);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  std::function<void(UpDownButton)> OnArrowClick;
  void UserArrow(UpDownButton button);

 private:
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
};

}  // namespace s9::ui
