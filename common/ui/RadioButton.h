#pragma once
// A Win32 auto radio button. BM_SETCHECK raises nothing; a person's click
// checks it, clears the other buttons of its group and raises BN_CLICKED
// (OnClick), even when it was checked already.
#include "common/ui/Control.h"

namespace s9::ui {

class RadioButton : public Control {
 public:
  RadioButton(Control* parent, std::string name, int group = 0)
      : Control(parent, std::move(name), Kind::RadioButton), group_(group) {}
  bool CanFocus() const override { return true; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // Buttons with the same parent and group number exclude each other.
  int Group() const { return group_; }
  void UserClick() override;

 private:
  int group_;
  bool checked_ = false;
};

}  // namespace s9::ui
