/*
 * Both ways of changing the state store it and call Changed() before OnClick, so a handler already
 * sees the new value.
 */
#include "common/ui/CheckBox.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
  if (GetToolkit() == Toolkit::Vcl && OnClick) OnClick();
}

void CheckBox::UserClick() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  checked_ = !checked_;
  Changed();
  if (OnClick) OnClick();
}

}  // namespace s9::ui
