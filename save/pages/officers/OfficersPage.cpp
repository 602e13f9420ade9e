#include "save/pages/officers/OfficersPage.h"

#include "common/ui/DesktopServices.h"
#include "common/ui/Form.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

}  // namespace

OfficersPage::OfficersPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height) {}

void OfficersPage::OnDocumentLoaded() {}

void OfficersPage::ShowTrainingViewer() {
  s9::ui::Dialog viewer(std::to_string(kTrainingViewerId), s9::ui::Toolkit::Win32);
  viewer.SetCaption("训练过程中的武将");
  viewer.OnCommand = [&viewer](int button) {
    if (button == s9::ui::kIdOk || button == s9::ui::kIdCancel) viewer.EndDialog(button);
  };
  context_.services.RunModal(viewer);
}

}  // namespace savewright
