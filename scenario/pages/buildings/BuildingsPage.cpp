#include "scenario/pages/buildings/BuildingsPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

BuildingsPage::BuildingsPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void BuildingsPage::Create() {}

void BuildingsPage::Fill() {}

void BuildingsPage::ClearForOpen() {}
void BuildingsPage::EnableAfterOpen() {}
void BuildingsPage::ResetAfterReload() {}
void BuildingsPage::DisableAll() {}

}  // namespace scenwright
