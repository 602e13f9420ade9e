#pragma once
// A page's layout as a table, the way a form file holds it: each control's
// bounds, caption and hint by name, and each spin box's range and digits.
#include <span>

#include "common/ui/Control.h"

namespace scenwright::layout {

struct ControlEntry {
  const char* name;
  s9::ui::Rect bounds;
  const char* text = nullptr;  // caption or initial text; nullptr keeps it
  const char* hint = nullptr;
};

struct SpinEntry {
  const char* name;
  int min, max, increment;
  int digits;  // the most digits the box takes
};

// Applies the entries to the controls of those names below `root`; a name
// that names no control there is a fault of the table and throws.
void ApplyControlLayout(s9::ui::Control& root, std::span<const ControlEntry> entries);
void ApplySpinLayout(s9::ui::Control& root, std::span<const SpinEntry> entries);

}  // namespace scenwright::layout
