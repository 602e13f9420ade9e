#include "common/ui/PageControl.h"

#include "common/ui/Form.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {
namespace {

bool IsBelow(const Control* control, const Control* container) {
  for (const Control* c = control; c; c = c->Parent())
    if (c == container) return true;
  return false;
}

// The first control of the sheet a person could tab to (VCL SelectFirst).
Control* FirstFocusable(Control* root) {
  for (Control* child : root->Children()) {
    if (!child->Enabled() || !child->Visible()) continue;
    if (child->CanFocus()) return child;
    if (Control* found = FirstFocusable(child)) return found;
  }
  return nullptr;
}

}  // namespace

void PageControl::AddPage(TabSheet* sheet) {
  pages_.push_back(sheet);
  sheet->SetVisible(static_cast<int>(pages_.size()) - 1 == active_);
  if (active_ < 0) SetActivePageIndex(0);
  Changed();
}

void PageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_) return;
  TabSheet* leaving = active_ >= 0 ? pages_[active_] : nullptr;
  active_ = index;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) pages_[i]->SetVisible(i == active_);
  Changed();
  // As VCL's ChangeActivePage: a control on the sheet going out of sight
  // gives up the focus, to the first control of the new sheet that takes it,
  // or to the page control.
  Form* form = OwnerForm();
  if (!form || !leaving || !IsBelow(form->FocusedControl(), leaving)) return;
  Control* first = FirstFocusable(pages_[active_]);
  form->FocusControl(first ? first : this);
}

void PageControl::UserSelectPage(int index) {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  TakeFocusFromPerson();
  if (index == active_) return;
  bool allow = true;
  if (OnChanging) OnChanging(allow);
  if (!allow) return;
  SetActivePageIndex(index);
  if (OnChange) OnChange();
}

}  // namespace s9::ui
