#include "scenario/pages/rulerranks/RulerRanksPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

RulerRanksPage::RulerRanksPage(TForm1& form, s9::ui::TabSheet& sheet)
    : form_(form), sheet_(sheet) {}

void RulerRanksPage::Create() {}

void RulerRanksPage::FillRulerRanks() {}

void RulerRanksPage::ClearForOpen() {}
void RulerRanksPage::EnableAfterOpen() {}
void RulerRanksPage::ResetAfterReload() {}
void RulerRanksPage::DisableAll() {}

}  // namespace scenwright
