#include "scenario/pages/forces/ForcesPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

ForcesPage::ForcesPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void ForcesPage::Create() {}

void ForcesPage::FillForces() {
  FillForceIndex(form_.Document(), form_.Tables());
}

void ForcesPage::ClearForOpen() {}
void ForcesPage::EnableAfterOpen() {}
void ForcesPage::ResetAfterReload() {}
void ForcesPage::DisableAll() {}

}  // namespace scenwright
