#include "scenario/pages/officers/OfficersPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

OfficersPage::OfficersPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void OfficersPage::Create() {}

void OfficersPage::FillOfficers() {
  FillOfficerIndex(form_.Document(), form_.Tables());
}

void OfficersPage::ClearForOpen() {}
void OfficersPage::EnableAfterOpen() {}
void OfficersPage::ResetAfterReload() {}
void OfficersPage::DisableAll() {}

}  // namespace scenwright
