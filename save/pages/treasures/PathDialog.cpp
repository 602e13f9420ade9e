#include "save/pages/treasures/PathDialog.h"

#include "common/ui/Button.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

constexpr s9::ui::Rect kDialogSize = DialogRect(0, 0, 260, 76);
constexpr DialogItem kItems[] = {
    {K::Static, kNoItemId, DialogRect(8, 8, 244, 10),
     "提示:一般存储路径在[My Documents\\Koei\\San9 TC\\TItem\\D_TItem.s9]"},
    {K::Static, kNoItemId, DialogRect(8, 26, 50, 10), "确认存储路径"},
    {K::Edit, kPathEdit, DialogRect(60, 24, 192, 12)},
    {K::Button, s9::ui::kIdOk, DialogRect(140, 52, 50, 14), "确定"},
    {K::Button, s9::ui::kIdCancel, DialogRect(202, 52, 50, 14), "取消"},
};

}  // namespace

std::optional<std::string> ConfirmPath(s9::ui::DesktopServices& services, const std::string& path) {
  s9::ui::Dialog dialog(std::to_string(kPathDialogId), s9::ui::Toolkit::Win32);
  dialog.SetCaption("确认路径");
  dialog.SetBounds(kDialogSize);
  DialogItems items;
  items.Create(dialog, kItems);
  items.Get<s9::ui::Button>(s9::ui::kIdOk).SetDefault(true);
  SetControlText(items.Get(kPathEdit), path);
  std::string chosen;
  dialog.OnCommand = [&](int button) {
    if (button == s9::ui::kIdOk) chosen = GetControlText(items.Get(kPathEdit));
    if (button == s9::ui::kIdOk || button == s9::ui::kIdCancel) dialog.EndDialog(button);
  };
  // A press reaches the dialog as WM_COMMAND with the button's number.
  for (int button : {s9::ui::kIdOk, s9::ui::kIdCancel})
    items.Get(button).OnClick = [&dialog, button] { dialog.OnCommand(button); };
  if (services.RunModal(dialog) != s9::ui::kIdOk) return std::nullopt;
  return chosen;
}

}  // namespace savewright
