#include "save/pages/districts/DistrictsPage.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

}  // namespace

DistrictsPage::DistrictsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height) {}

void DistrictsPage::OnDocumentLoaded() {}

}  // namespace savewright
