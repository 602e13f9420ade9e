#include "scenario/pages/districts/DistrictsPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

DistrictsPage::DistrictsPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void DistrictsPage::Create() {}

void DistrictsPage::FillDistricts() {
  FillDistrictIndex(form_.Document(), form_.Tables());
}

void DistrictsPage::ClearForOpen() {}
void DistrictsPage::EnableAfterOpen() {}
void DistrictsPage::ResetAfterReload() {}
void DistrictsPage::DisableAll() {}

}  // namespace scenwright
