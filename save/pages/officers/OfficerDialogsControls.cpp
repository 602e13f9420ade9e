/*
 * Looks up the controls of both dialogs by number, in the order of the tables that describe them.
 */
#include "save/pages/officers/OfficerDialogsControls.h"

#include "common/ui/DesktopServices.h"
#include "save/pages/officers/OfficerDialogsLayout.h"
#include "save/pages/officers/OfficersLayout.h"

namespace savewright {
namespace {

// Keeps one element for each governed control, null included, so that indexes match the flags.
// Controls of one group name the same box, so a pointer can occur more than once.
std::vector<s9::ui::CheckBox*> OptionBoxes(const DialogItems& items) {
  std::vector<s9::ui::CheckBox*> boxes;
  for (const GovernedControl& control : GovernedControls())
    boxes.push_back(
        control.optionBox == kNoItemId ? nullptr : &items.Get<s9::ui::CheckBox>(control.optionBox));
  return boxes;
}

std::vector<int> FieldIds() {
  std::vector<int> ids;
  for (const TrainingField& field : TrainingFields()) ids.push_back(field.id);
  return ids;
}

// Gives 1062 to 1069, so a button's position in the group is its slot number.
std::vector<int> SlotIds() {
  std::vector<int> ids;
  for (int k = 0; k < kSlotButtonCount; ++k) ids.push_back(kFirstSlotButton + k);
  return ids;
}

}  // namespace

MultiEditOptionsControls::MultiEditOptionsControls(const DialogItems& items)
    : ok(items.Get<s9::ui::Button>(s9::ui::kIdOk)),
      cancel(items.Get<s9::ui::Button>(s9::ui::kIdCancel)),
      optionBoxes(OptionBoxes(items)) {}

TrainingViewerControls::TrainingViewerControls(const DialogItems& items)
    : fields(items, FieldIds()),
      slots(items, SlotIds()),
      close(items.Get<s9::ui::Button>(s9::ui::kIdCancel)) {}

}  // namespace savewright
