/*
 * Ties three values of the scenario header to their editors and stores each user change in the
 * document at once. A fill raises filling_ while it sets the editors, and the handlers that write
 * to the header hold back while it is up. The status line shows the start date in calendar form,
 * both on entering its box and on editing it.
 */
#include "scenario/pages/settings/SettingsPage.h"

#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/settings/ScenarioDate.h"
#include "scenario/pages/settings/SettingsLayout.h"

namespace scenwright {

SettingsPage::SettingsPage(TForm1& form, s9::ui::TabSheet& sheet)
    : Label41(&sheet, "Label41"),
      sejb1(&sheet, "sejb1"),
      Label43(&sheet, "Label43"),
      sejb2(&sheet, "sejb2"),
      CheckBoxjb1(&sheet, "CheckBoxjb1"),
      spdbtnjbrel(&sheet, "spdbtnjbrel"),
      spdbtnjbsav(&sheet, "spdbtnjbsav"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::SettingsControls());
  layout::ApplySpinLayout(sheet, layout::SettingsSpins());
  sejb1.OnEnter = [this](s9::ui::Control*) { sejb1Enter(); };
  sejb1.OnChange = [this] { sejb1Change(); };
  sejb2.OnChange = [this] { sejb2Change(); };
  CheckBoxjb1.OnClick = [this] { CheckBoxjb1Click(); };
  spdbtnjbrel.OnClick = [this] { form_.ReloadDocument(); };
  spdbtnjbsav.OnClick = [this] { form_.SavePageDocument(true); };
  SetPageEnabled(false);
}

void SettingsPage::SetPageEnabled(bool enabled) {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &CheckBoxjb1, &Label41, &Label43, &sejb1, &sejb2, &spdbtnjbrel, &spdbtnjbsav})
    control->SetEnabled(enabled);
}

void SettingsPage::FillScenarioSettings() {
  const ScenarioDocument& document = form_.Document();
  SetPageEnabled(true);
  // The flag has to cover all three setters below, since each of these editors has a handler that
  // writes to the header.
  filling_ = true;
  sejb1.SetValue(document.Header().StartDate());
  sejb2.SetValue(document.Header().DefaultScenario());
  // Only a stored 1 shows as checked. Another value shows as unchecked and stays in the document
  // until the user clicks the box.
  CheckBoxjb1.SetChecked(document.Header().AgeLimit() == 1);
  filling_ = false;
}

void SettingsPage::DisableAll() {
  SetPageEnabled(false);
}

void SettingsPage::sejb1Enter() {
  form_.StaBar.SetText(ScenarioDateText(sejb1.Value()));
}

void SettingsPage::sejb1Change() {
  int value = 0;
  // On false, neither the header nor the status line is touched.
  if (!FocusedSpinValue(sejb1, !filling_, value)) return;
  form_.Document().Header().SetStartDate(value);
  form_.StaBar.SetText(ScenarioDateText(value));
}

void SettingsPage::sejb2Change() {
  int value = 0;
  if (!FocusedSpinValue(sejb2, !filling_, value)) return;
  form_.Document().Header().SetDefaultScenario(value);
}

void SettingsPage::CheckBoxjb1Click() {
  // The focus test drops changes made by code while the focus is elsewhere; filling_ covers a fill
  // made while this box has it.
  if (!CheckBoxjb1.Focused() || filling_) return;
  form_.Document().Header().SetAgeLimit(CheckBoxjb1.Checked() ? 1 : 0);
}

}  // namespace scenwright
