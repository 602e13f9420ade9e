#include "save/pages/cities/CitiesPage.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

}  // namespace

CitiesPage::CitiesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height) {}

void CitiesPage::OnDocumentLoaded() {}

}  // namespace savewright
