/*
 * Runs the cities page: it lays out the controls, fills the city list from the document and loads
 * a clicked city into the editors. FillCities copies the document into CityIndex and resets the
 * page; a click then sets current_, which the edit handlers use to find the record to change.
 * FormatCityLine redraws one line from CityIndex, both while filling and after an edit.
 * CityOfficerRows, shared through the form's tables, turns a row of the officer list back into an
 * officer number.
 */
#include "scenario/pages/cities/CitiesPage.h"

#include <algorithm>
#include <initializer_list>

#include "scenario/document/Catalogues.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/cities/CitiesLayout.h"
#include "scenario/pages/cities/CityLine.h"
#include "scenario/pages/districts/DistrictsPage.h"
#include "scenario/pages/forces/ForcesPage.h"
#include "scenario/pages/map/MapPage.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright {
namespace {

// Index given to ShowPage, so it must follow the map page if the pages are reordered.
constexpr int kMapPage = 9;
constexpr int kNoOwnerRow = kForceCount;            // the owner combo's ". ----    "
constexpr int kNoProvinceRow = kProvinceCount - 1;  // "----"
constexpr std::uint8_t kRockfallYes = 0x80;

}  // namespace

// The controls are members built before this body runs, with sheet_ or a group box as parent. That
// is why sheet_ is declared ahead of them in the class.
CitiesPage::CitiesPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  layout::ApplyControlLayout(sheet_, layout::CitiesControls());
  layout::ApplySpinLayout(sheet_, layout::CitiesSpins());
  LabelCS1.SetFont({"", layout::kFieldColumnFontPixels});
  LabelCS2.SetFont({"", layout::kFieldColumnFontPixels});
  for (s9::ui::SpeedButton* button : {&SpdbtnCSall, &SpdbtnCSmap, &SpdbtnCSSav, &SpdBTnCSRel})
    button->SetFlat(true);
  // Connected after the layout is applied, so values set by the layout do not reach the edit
  // handlers.
  ConnectHandlers();
  DisableCityEditors();
  // The city list alone starts enabled, empty until a file is open.
  ListBoxCS.SetEnabled(true);
}

// The lambdas hold this pointer, so the page must not move or be destroyed while its controls can
// still fire.
void CitiesPage::ConnectHandlers() {
  ListBoxCS.OnClick = [this] { ListBoxCSClick(); };
  ListBoxCS.OnDblClick = [this] { SpdbtnCSmapClick(); };
  // The owner and province act on the person's choice, when the list closes.
  CbbCSSL.OnCloseUp = [this] { CbbCSSLCloseUp(); };
  CbbCSZY.OnCloseUp = [this] { CbbCSZYCloseUp(); };
  SeCSPM.OnChange = [this] { SeCSPMChange(); };
  SeCSBY.OnChange = [this] { SeCSBYChange(); };
  SeCSSB.OnChange = [this] { SeCSSBChange(); };
  SeCSMX.OnChange = [this] { SeCSMXChange(); };
  SeCSSYmax.OnChange = [this] { SeCSSYmaxChange(); };
  SeCSSHmax.OnChange = [this] { SeCSSHmaxChange(); };
  SeCSSYnow.OnChange = [this] { SeCSSYnowChange(); };
  SeCSSHnow.OnChange = [this] { SeCSSHnowChange(); };
  SeCSNJnow.OnChange = [this] { SeCSNJnowChange(); };
  SeCSNJmax.OnChange = [this] { SeCSNJmaxChange(); };
  SeCSZBx.OnChange = [this] { SeCSZBxChange(); };
  SeCSZBy.OnChange = [this] { SeCSZByChange(); };
  secszbz.OnChange = [this] { secszbzChange(); };
  CheckBoxCSLS.OnClick = [this] { CheckBoxCSLSClick(); };
  CheckBoxCSSr.OnClick = [this] { CheckBoxCSSrClick(); };
  CheckBoxCSST.OnClick = [this] { CheckBoxCSSTClick(); };
  SpdbtnCSall.OnClick = [this] { SpdbtnCSallClick(); };
  ListBoxCSWJ.OnDblClick = [this] { ListBoxCSWJDblClick(); };
  SpdbtnCSmap.OnClick = [this] { SpdbtnCSmapClick(); };
  SpdbtnCSSav.OnClick = [this] { form_.SavePageDocument(true); };
  SpdBTnCSRel.OnClick = [this] { form_.ReloadDocument(); };
}

// These hooks have nothing to do: the constructor builds the page and FillCities resets it for a
// new document.
void CitiesPage::Create() {}
void CitiesPage::ClearForOpen() {}
void CitiesPage::EnableAfterOpen() {}

// Leaves current_ and the lists alone; FillCities is the step that forgets the shown city.
void CitiesPage::ResetAfterReload() {
  DisableCityEditors();
  ListBoxCS.SetEnabled(true);
}

void CitiesPage::DisableAll() {
  // With -1 here CanEdit fails, so a handler that still fires writes nothing.
  current_ = -1;
  DisableCityEditors();
  ListBoxCS.Clear();
  ListBoxCSWJ.Clear();
  // Cleared together with ListBoxCSWJ, whose rows it describes.
  form_.Tables().CityOfficerRows.clear();
  ListBoxCS.SetEnabled(false);
}

// Combos and spin boxes are not listed themselves but sit in the two listed group boxes. ListBoxCS
// is left out because it must stay usable while no city is shown.
std::vector<s9::ui::Control*> CitiesPage::EditorControls() {
  return {&GroupBoxCSYB, &GroupBoxCSTS, &LabelCS1,     &LabelCS2,     &Label37,
          &Label38,      &Label39,      &CheckBoxCSLS, &CheckBoxCSST, &CheckBoxCSSr,
          &ListBoxCSWJ,  &SpdbtnCSall,  &SpdbtnCSmap,  &SpdbtnCSSav,  &SpdBTnCSRel};
}

void CitiesPage::EnableCityEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(true);
}

void CitiesPage::DisableCityEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(false);
}

// Also refills the city lists of the forces and districts pages, which use the same city order, so
// row c is city c in all three.
void CitiesPage::FillCities() {
  ScenarioTables& tables = form_.Tables();
  s9::ui::ListBox& forceCities = form_.Forces().ListBoxSLCS;
  s9::ui::ComboBox& districtCities = form_.Districts().CbbDYCS;
  ListBoxCS.Clear();
  forceCities.Clear();
  districtCities.Clear();
  CbbCSZY.Clear();
  // Must come before the loop below, since both text builders read CityIndex.
  FillCityIndex(form_.Document(), tables);
  // A new document: no city is shown until one is clicked.
  current_ = -1;
  DisableCityEditors();
  ListBoxCSWJ.Clear();
  tables.CityOfficerRows.clear();
  for (int c = 0; c < kCityCount; ++c) {
    // The list was just cleared, so each call appends: at c = 0 the count is 0, at c = 1 it is 1.
    FormatCityLine(c);
    districtCities.Add(CityItemText(tables, c));
    forceCities.Add(CityItemText(tables, c));
  }
  // This row follows the 50 cities, so its index 50 is the "no city" value the districts page
  // stores. The forces page's list gets no such row.
  districtCities.Add(". ----");
  for (int p = 0; p < kProvinceCount; ++p) CbbCSZY.Add(ProvinceName(p));
  form_.Map().StartDrawingGrid();
  ListBoxCS.SetEnabled(true);
}

// Replaces the line if it exists and appends it otherwise. Appending puts the text on the right
// row only when cities arrive in ascending order without gaps.
void CitiesPage::FormatCityLine(int city) {
  if (city < 0 || city >= kCityCount) return;
  std::string line = CityLineText(form_.Tables(), city);
  if (city < ListBoxCS.Count())
    ListBoxCS.SetItem(city, std::move(line));
  else
    ListBoxCS.Add(std::move(line));
}

void CitiesPage::ListBoxCSClick() {
  const int c = ListBoxCS.ItemIndex();
  if (c < 0 || c >= kCityCount || !form_.Document().Usable()) return;
  // Set before the editors are loaded, because the check boxes' handlers write to the city
  // current_ names.
  current_ = c;
  const CityRecord& city = Current();
  // Any owner outside the forces, such as 255, selects the row for none.
  CbbCSSL.SetItemIndex(city.owner >= kForceCount ? kNoOwnerRow : city.owner);
  // A province beyond the catalogue, such as 65535, shows as "----"; the stored number stays until
  // the person picks a row.
  CbbCSZY.SetItemIndex(std::min<int>(city.province, kNoProvinceRow));
  SeCSPM.SetValue(static_cast<int>(city.population));
  SeCSBY.SetValue(static_cast<int>(city.conscripts));
  SeCSSB.SetValue(static_cast<int>(city.troops));
  SeCSMX.SetValue(city.support);
  SeCSSYnow.SetValue(city.income);
  SeCSSYmax.SetValue(city.incomeLimit);
  SeCSSHnow.SetValue(city.harvest);
  SeCSSHmax.SetValue(city.harvestLimit);
  SeCSNJnow.SetValue(city.durability);
  SeCSNJmax.SetValue(city.durabilityLimit);
  SeCSZBx.SetValue(city.x);
  SeCSZBy.SetValue(city.y);
  secszbz.SetValue(city.terrain);
  // These boxes have no focus guard: a state the new city changes runs
  // their click handlers, which write the normalised flag back into it.
  CheckBoxCSLS.SetChecked(city.rockfall == kRockfallYes);
  CheckBoxCSST.SetChecked(city.archery == 1);
  CheckBoxCSSr.SetChecked(city.merchant == 1);
  FillCityOfficers(c);
  EnableCityEditors();
}

// Builds the list and CityOfficerRows in one pass, so entry n of the table is the officer on row
// n. If officers 4 and 17 are in the city, the table is {4, 17} and a double click on row 1 opens
// officer 17.
void CitiesPage::FillCityOfficers(int city) {
  ScenarioTables& tables = form_.Tables();
  ListBoxCSWJ.Clear();
  tables.CityOfficerRows.clear();
  std::vector<std::string> lines;
  for (int o = 0; o < kOfficerCount; ++o) {
    const OfficerRecord& officer = tables.OfficerIndex[o];
    if (officer.location != city) continue;
    lines.push_back(CityOfficerLineText(officer));
    tables.CityOfficerRows.push_back(static_cast<std::uint16_t>(o));
  }
  ListBoxCSWJ.SetItems(std::move(lines));
}

void CitiesPage::ListBoxCSWJDblClick() {
  const int row = ListBoxCSWJ.ItemIndex();
  const std::vector<std::uint16_t>& rows = form_.Tables().CityOfficerRows;
  // Covers an empty list, no selection (-1) and a row without an entry in the table.
  if (ListBoxCSWJ.Count() == 0 || row < 0 || row >= static_cast<int>(rows.size())) return;
  form_.Officers().SelectOfficerRow(rows[row]);
}

void CitiesPage::SpdbtnCSmapClick() {
  form_.ShowPage(kMapPage);
}

}  // namespace scenwright
