#include "scenario/pages/cities/CitiesPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

CitiesPage::CitiesPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void CitiesPage::Create() {}

void CitiesPage::FillCities() {
  FillCityIndex(form_.Document(), form_.Tables());
}

void CitiesPage::ClearForOpen() {}
void CitiesPage::EnableAfterOpen() {}
void CitiesPage::ResetAfterReload() {}
void CitiesPage::DisableAll() {}

}  // namespace scenwright
