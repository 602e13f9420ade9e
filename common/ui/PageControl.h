#pragma once
// VCL TPageControl with its tab sheets. Only the active sheet is visible.
// Setting the active page in code raises nothing of its own, but a focused
// control on the sheet that goes out of sight loses the focus to the new
// sheet's first focusable control (or the page control), as in VCL; a
// person's click on a tab raises OnChanging (which may refuse) and then
// OnChange.
#include <functional>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

class TabSheet : public Control {
 public:
  TabSheet(Control* parent, std::string name) : Control(parent, std::move(name), Kind::TabSheet) {}
};

class PageControl : public Control {
 public:
  PageControl(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::PageControl) {}
  bool CanFocus() const override { return true; }
  // Sheets in index order; the page control does not own them.
  void AddPage(TabSheet* sheet);
  const std::vector<TabSheet*>& Pages() const { return pages_; }
  int ActivePageIndex() const { return active_; }
  void SetActivePageIndex(int index);
  std::function<void(bool& allow)> OnChanging;
  std::function<void()> OnChange;
  void UserSelectPage(int index);

 private:
  std::vector<TabSheet*> pages_;
  int active_ = -1;
};

}  // namespace s9::ui
