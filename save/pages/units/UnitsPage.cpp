#include "save/pages/units/UnitsPage.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

}  // namespace

UnitsPage::UnitsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height) {}

void UnitsPage::OnDocumentLoaded() {}

}  // namespace savewright
