#pragma once
// VCL TSpeedButton: a flat button that never takes the focus. With a group
// index it stays down once pressed; buttons of one group (same parent and
// index) exclude each other, and AllowAllUp lets a down button be released.
// Setting Down in code raises nothing; a person's click raises OnClick.
#include "common/ui/Control.h"

namespace s9::ui {

class SpeedButton : public Control {
 public:
  SpeedButton(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::SpeedButton) {}
  bool Down() const { return down_; }
  void SetDown(bool down);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { flat_ = flat; }
  void UserClick() override;

 private:
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
};

}  // namespace s9::ui
