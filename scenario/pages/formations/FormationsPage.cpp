#include "scenario/pages/formations/FormationsPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

FormationsPage::FormationsPage(TForm1& form, s9::ui::TabSheet& sheet)
    : form_(form), sheet_(sheet) {}

void FormationsPage::Create() {}

void FormationsPage::FillFormations() {}

void FormationsPage::ClearForOpen() {}
void FormationsPage::EnableAfterOpen() {}
void FormationsPage::ResetAfterReload() {}
void FormationsPage::DisableAll() {}

}  // namespace scenwright
