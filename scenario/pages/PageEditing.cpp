#include "scenario/pages/PageEditing.h"

namespace scenwright {

bool FocusedSpinValue(s9::ui::SpinEdit& spin, bool canEdit, int& value) {
  if (!spin.Focused() || !canEdit) return false;
  if (spin.Text().empty()) {
    spin.SetValue(0);
    return false;
  }
  // Value() is clamped to the box's range, so the document never holds a
  // number the box will not show.
  value = spin.Value();
  return true;
}

}  // namespace scenwright
