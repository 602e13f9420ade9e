#pragma once
// A check box. VCL raises OnClick when the state changes in code; Win32's
// BM_SETCHECK raises nothing. A person's click toggles it and raises OnClick
// (BN_CLICKED) in both.
#include "common/ui/Control.h"

namespace s9::ui {

class CheckBox : public Control {
 public:
  CheckBox(Control* parent, std::string name) : Control(parent, std::move(name), Kind::CheckBox) {}
  bool CanFocus() const override { return true; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void UserClick() override;

 private:
  bool checked_ = false;
};

}  // namespace s9::ui
