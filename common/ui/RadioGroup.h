#pragma once
// A VCL radio group: a captioned box of choices. Setting the index in code
// raises OnClick when it changes; a person's click on another item does the
// same, and a click on the chosen item raises nothing.
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

class RadioGroup : public Control {
 public:
  RadioGroup(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::RadioGroup) {}
  bool CanFocus() const override { return true; }
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns; }
  void UserClickItem(int index);

 private:
  std::vector<std::string> items_;
  int index_ = -1;
  int columns_ = 1;
};

}  // namespace s9::ui
