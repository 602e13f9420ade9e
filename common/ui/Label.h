#pragma once
// Texts that cannot take the focus: a VCL label, a Win32 static text, a group
// box or panel caption. Clicking one raises OnClick without moving the focus.
#include "common/ui/Control.h"

namespace s9::ui {

class Label : public Control {
 public:
  Label(Control* parent, std::string name, Kind kind = Kind::Label)
      : Control(parent, std::move(name), kind) {}
  // A Win32 icon static shows an icon resource, at its own size from the
  // control's top left corner, instead of a text; 0 is none. The only icon
  // the programs have is their own, which is what a front-end draws.
  int IconResource() const { return icon_; }
  void SetIconResource(int resource) {
    if (resource == icon_) return;
    icon_ = resource;
    Changed();
  }

 private:
  int icon_ = 0;
};

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name, Kind kind = Kind::GroupBox)
      : Control(parent, std::move(name), kind) {}
};

}  // namespace s9::ui
