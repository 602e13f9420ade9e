#pragma once
// Texts that cannot take the focus: a VCL label, a Win32 static text, a group
// box or panel caption. Clicking one raises OnClick without moving the focus.
#include "common/ui/Control.h"

namespace s9::ui {

class Label : public Control {
 public:
  Label(Control* parent, std::string name, Kind kind = Kind::Label)
      : Control(parent, std::move(name), kind) {}
};

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name, Kind kind = Kind::GroupBox)
      : Control(parent, std::move(name), kind) {}
};

}  // namespace s9::ui
