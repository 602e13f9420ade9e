#include "save/pages/officers/MultiEditOptions.h"

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "save/pages/officers/OfficerDialogsLayout.h"
#include "save/pages/officers/OfficersLayout.h"

namespace savewright {

bool RunMultiEditOptions(s9::ui::DesktopServices& services, MultiEditFlags& flags) {
  s9::ui::Dialog dialog(std::to_string(kOptionsDialogId), s9::ui::Toolkit::Win32);
  dialog.SetCaption(kOptionsCaption);
  dialog.SetBounds(OptionsBounds());
  DialogItems items;
  items.Create(dialog, OptionsItems());
  const auto box = [&items](int id) -> s9::ui::CheckBox& {
    return items.Get<s9::ui::CheckBox>(id);
  };

  const auto governed = GovernedControls();
  for (std::size_t i = 0; i < governed.size(); ++i)
    if (governed[i].optionBox != kNoItemId) box(governed[i].optionBox).SetChecked(flags[i]);

  dialog.OnCommand = [&](int button) {
    if (button == s9::ui::kIdOk) {
      for (std::size_t i = 0; i < governed.size(); ++i)
        flags[i] = governed[i].optionBox != kNoItemId && box(governed[i].optionBox).Checked();
      dialog.EndDialog(button);
    } else if (button == s9::ui::kIdCancel) {
      dialog.EndDialog(button);
    }
  };
  for (int id : {s9::ui::kIdOk, s9::ui::kIdCancel})
    items.Get(id).OnClick = [&dialog, id] { dialog.OnCommand(id); };
  items.Get<s9::ui::Button>(s9::ui::kIdOk).SetDefault(true);
  return services.RunModal(dialog) == s9::ui::kIdOk;
}

}  // namespace savewright
