#include "scenario/pages/titles/TitlesPage.h"

#include "scenario/pages/MainForm.h"

namespace scenwright {

TitlesPage::TitlesPage(TForm1& form, s9::ui::TabSheet& sheet)
    : ListBoxGW(&sheet, "ListBoxGW"), form_(form), sheet_(sheet) {
  ListBoxGW.SetBounds({8, 8, 120, 340});
  ListBoxGW.SetHint("单击选择爵位；");
  ListBoxGW.SetItems(TitleListLines());
  ListBoxGW.SetEnabled(false);
}

void TitlesPage::Create() {}
void TitlesPage::Fill() {}
void TitlesPage::ClearForOpen() {}
void TitlesPage::EnableAfterOpen() {
  ListBoxGW.SetEnabled(true);
}
void TitlesPage::ResetAfterReload() {
  ListBoxGW.SetEnabled(true);
}
void TitlesPage::DisableAll() {
  ListBoxGW.SetEnabled(false);
}

}  // namespace scenwright
