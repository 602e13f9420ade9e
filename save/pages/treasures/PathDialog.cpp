/*
 * Asks the user to confirm or change a file path in a small modal dialog. A constant item table
 * describes the controls, PathDialogControls resolves the ones in use to typed references, and
 * ConfirmPath fills the edit, runs the dialog and returns the text.
 */
#include "save/pages/treasures/PathDialog.h"

#include "common/ui/Button.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

constexpr s9::ui::Rect kDialogSize = DialogRect(0, 0, 260, 76);
// The edit and the two buttons need their numbers because PathDialogControls finds them that way;
// the static texts are not looked up and have none.
constexpr DialogItem kItems[] = {
    {K::Static, kNoItemId, DialogRect(8, 8, 244, 10),
     "提示:一般存储路径在[My Documents\\Koei\\San9 TC\\TItem\\D_TItem.s9]"},
    {K::Static, kNoItemId, DialogRect(8, 26, 50, 10), "确认存储路径"},
    {K::Edit, kPathEdit, DialogRect(60, 24, 192, 12)},
    {K::Button, s9::ui::kIdOk, DialogRect(140, 52, 50, 14), "确定"},
    {K::Button, s9::ui::kIdCancel, DialogRect(202, 52, 50, 14), "取消"},
};

}  // namespace

std::span<const DialogItem> PathDialogItems() {
  return kItems;
}

PathDialogControls::PathDialogControls(const DialogItems& items)
    : path(items.Get<s9::ui::Edit>(kPathEdit)),
      ok(items.Get<s9::ui::Button>(s9::ui::kIdOk)),
      cancel(items.Get<s9::ui::Button>(s9::ui::kIdCancel)) {}

std::optional<std::string> ConfirmPath(s9::ui::DesktopServices& services, const std::string& path) {
  s9::ui::Dialog dialog(std::to_string(kPathDialogId), s9::ui::Toolkit::Win32);
  dialog.SetCaption("确认路径");
  dialog.SetBounds(kDialogSize);
  DialogItems items;
  items.Create(dialog, PathDialogItems());
  const PathDialogControls controls(items);
  controls.ok.SetDefault(true);
  SetControlText(controls.path, path);
  std::string chosen;
  dialog.OnCommand = [&](int button) {
    // The text is taken while the dialog is still running, into a string declared outside the
    // handler so that it is there after RunModal returns.
    if (button == s9::ui::kIdOk) chosen = GetControlText(controls.path);
    if (button == s9::ui::kIdOk || button == s9::ui::kIdCancel) dialog.EndDialog(button);
  };
  // A press reaches the dialog as WM_COMMAND with the button's number.
  controls.ok.OnClick = [&dialog] { dialog.OnCommand(s9::ui::kIdOk); };
  controls.cancel.OnClick = [&dialog] { dialog.OnCommand(s9::ui::kIdCancel); };
  // An edit left empty and confirmed gives an empty string, not nullopt, so a caller has to treat
  // the two apart.
  if (services.RunModal(dialog) != s9::ui::kIdOk) return std::nullopt;
  return chosen;
}

}  // namespace savewright
