#include "scenario/pages/settings/SettingsPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

SettingsPage::SettingsPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void SettingsPage::Create() {}

void SettingsPage::FillScenarioSettings() {}

void SettingsPage::ClearForOpen() {}
void SettingsPage::EnableAfterOpen() {}
void SettingsPage::ResetAfterReload() {}
void SettingsPage::DisableAll() {}

}  // namespace scenwright
