/*
 * Keeps the chosen index within the items or at -1. Clicks go through SetItemIndex, so code and
 * person raise OnClick alike.
 */
#include "common/ui/RadioGroup.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void RadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A choice lost to a shorter list is dropped without OnClick.
  if (index_ >= static_cast<int>(items_.size())) index_ = -1;
  Changed();
}

void RadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == index_) return;
  index_ = index;
  Changed();
  if (OnClick) OnClick();
}

void RadioGroup::UserClickItem(int index) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  SetItemIndex(index);
}

}  // namespace s9::ui
