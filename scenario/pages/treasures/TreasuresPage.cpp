#include "scenario/pages/treasures/TreasuresPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

TreasuresPage::TreasuresPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void TreasuresPage::Create() {}

void TreasuresPage::FillTreasures() {
  FillTreasureIndex(form_.Document(), form_.Tables());
}

void TreasuresPage::ClearForOpen() {}
void TreasuresPage::EnableAfterOpen() {}
void TreasuresPage::ResetAfterReload() {}
void TreasuresPage::DisableAll() {}

}  // namespace scenwright
