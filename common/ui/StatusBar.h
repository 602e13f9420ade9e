#pragma once
// A one-text status line (VCL TStatusBar with SimplePanel).
#include "common/ui/Control.h"

namespace s9::ui {

class StatusBar : public Control {
 public:
  StatusBar(Control* parent, std::string name)
      : Control(parent, std::move(name), Kind::StatusBar) {}
};

}  // namespace s9::ui
