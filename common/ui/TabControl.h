#pragma once
// A Win32 tab control: tabs only, the pages are the program's. TCM_SETCURSEL
// raises nothing; a person's click raises TCN_SELCHANGING (OnSelChanging)
// and TCN_SELCHANGE (OnSelChange).
#include <functional>
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

class TabControl : public Control {
 public:
  TabControl(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::TabControl) {}
  bool CanFocus() const override { return true; }
  const std::vector<std::string>& Tabs() const { return tabs_; }
  void AddTab(std::string caption);
  int CurSel() const { return current_; }
  void SetCurSel(int index);
  std::function<void()> OnSelChanging;
  std::function<void()> OnSelChange;
  void UserSelectTab(int index);

 private:
  std::vector<std::string> tabs_;
  int current_ = -1;
};

}  // namespace s9::ui
