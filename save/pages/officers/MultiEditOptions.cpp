/*
 * Runs a modal dialog that shows the flags as option boxes and copies the boxes back only when OK
 * ends it.
 */
#include "save/pages/officers/MultiEditOptions.h"

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "save/pages/officers/OfficerDialogsControls.h"
#include "save/pages/officers/OfficerDialogsLayout.h"

namespace savewright {

bool RunMultiEditOptions(s9::ui::DesktopServices& services, MultiEditFlags& flags) {
  s9::ui::Dialog dialog(std::to_string(kOptionsDialogId), s9::ui::Toolkit::Win32);
  dialog.SetCaption(kOptionsCaption);
  dialog.SetBounds(OptionsBounds());
  DialogItems items;
  items.Create(dialog, OptionsItems());
  const MultiEditOptionsControls controls(items);
  const auto& boxes = controls.optionBoxes;

  // Boxes and flags share one index; a control without a box is skipped.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) boxes[i]->SetChecked(flags[i]);

  // Capturing locals by reference works because RunModal returns before they go out of scope.
  dialog.OnCommand = [&](int button) {
    if (button == s9::ui::kIdOk) {
      // A control without a box gets false.
      for (std::size_t i = 0; i < boxes.size(); ++i) flags[i] = boxes[i] && boxes[i]->Checked();
      dialog.EndDialog(button);
    } else if (button == s9::ui::kIdCancel) {
      dialog.EndDialog(button);
    }
  };
  // Clicks go through OnCommand, so there is one path that stores and closes.
  controls.ok.OnClick = [&dialog] { dialog.OnCommand(s9::ui::kIdOk); };
  controls.cancel.OnClick = [&dialog] { dialog.OnCommand(s9::ui::kIdCancel); };
  controls.ok.SetDefault(true);
  return services.RunModal(dialog) == s9::ui::kIdOk;
}

}  // namespace savewright
