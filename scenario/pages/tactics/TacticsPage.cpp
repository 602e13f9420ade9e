#include "scenario/pages/tactics/TacticsPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

TacticsPage::TacticsPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void TacticsPage::Create() {}

void TacticsPage::Fill() {}

void TacticsPage::ClearForOpen() {}
void TacticsPage::EnableAfterOpen() {}
void TacticsPage::ResetAfterReload() {}
void TacticsPage::DisableAll() {}

}  // namespace scenwright
