/*
 * Holds a radio button's check mark. Exclusion happens only in UserClick, which clears the group's
 * siblings before checking this button; SetChecked leaves them alone.
 */
#include "common/ui/RadioButton.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void RadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
}

void RadioButton::UserClick() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  if (Parent()) {
    for (Control* sibling : Parent()->Children()) {
      // The kind test must precede the static_cast, which checks nothing itself.
      if (sibling == this || sibling->GetKind() != Kind::RadioButton) continue;
      auto* other = static_cast<RadioButton*>(sibling);
      if (other->group_ == group_) other->SetChecked(false);
    }
  }
  SetChecked(true);
  if (OnClick) OnClick();
}

}  // namespace s9::ui
