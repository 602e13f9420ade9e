#pragma once
// The controls of the officers page's two dialogs as typed handles, resolved
// from their dialog items when each dialog is built.
#include <vector>

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/Edit.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

// The multi-edit options (136).
struct MultiEditOptionsControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit MultiEditOptionsControls(const DialogItems& items);

  s9::ui::Button& ok;
  s9::ui::Button& cancel;
  // The option box of each governed control, in GovernedControls order;
  // nullptr where the table gives that control none.
  std::vector<s9::ui::CheckBox*> optionBoxes;
};

// The training viewer (147).
struct TrainingViewerControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit TrainingViewerControls(const DialogItems& items);

  // One edit for each of TrainingFields, in that order.
  ControlGroup<s9::ui::Edit> fields;
  // "势力1" ... "势力8".
  ControlGroup<s9::ui::Button> slots;
  s9::ui::Button& close;
};

}  // namespace savewright
