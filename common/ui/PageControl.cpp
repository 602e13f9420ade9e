#include "common/ui/PageControl.h"

namespace s9::ui {

void PageControl::AddPage(TabSheet* sheet) {
  pages_.push_back(sheet);
  sheet->SetVisible(static_cast<int>(pages_.size()) - 1 == active_);
  if (active_ < 0) SetActivePageIndex(0);
  Changed();
}

void PageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_) return;
  active_ = index;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) pages_[i]->SetVisible(i == active_);
  Changed();
}

void PageControl::UserSelectPage(int index) {
  TakeFocusFromPerson();
  if (index == active_) return;
  bool allow = true;
  if (OnChanging) OnChanging(allow);
  if (!allow) return;
  SetActivePageIndex(index);
  if (OnChange) OnChange();
}

}  // namespace s9::ui
