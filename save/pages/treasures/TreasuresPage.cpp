#include "save/pages/treasures/TreasuresPage.h"

#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

}  // namespace

TreasuresPage::TreasuresPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height) {}

void TreasuresPage::OnDocumentLoaded() {}

}  // namespace savewright
