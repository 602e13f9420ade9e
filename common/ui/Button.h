#pragma once
// A push button (VCL TButton, Win32 BS_PUSHBUTTON). Takes the focus when
// clicked; OnClick is VCL's OnClick and Win32's BN_CLICKED.
#include "common/ui/Control.h"

namespace s9::ui {

class Button : public Control {
 public:
  Button(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Button) {}
  bool CanFocus() const override { return true; }
  bool IsDefault() const { return default_; }
  void SetDefault(bool isDefault) { default_ = isDefault; }
  // The number a Win32 dialog's WM_COMMAND carries for this button.
  int CommandId() const { return commandId_; }
  void SetCommandId(int id) { commandId_ = id; }

 private:
  bool default_ = false;
  int commandId_ = 0;
};

}  // namespace s9::ui
