#pragma once
// Helpers the scenario pages share for their write-through editors.
#include "common/ui/SpinEdit.h"

namespace scenwright {

// The number a spin box's change should write, or false when nothing is to
// be written: the box lacks the focus (the change came from code), the page
// has nothing to edit, or the box was emptied. An emptied box is set to 0,
// which raises its change again and writes the box's minimum then.
bool FocusedSpinValue(s9::ui::SpinEdit& spin, bool canEdit, int& value);

}  // namespace scenwright
