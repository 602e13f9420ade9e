/*
 * Lists the districts of the loaded document, shows the clicked one in the editors and switches
 * those editors on and off. FillDistricts reads the document into the tables and formats the
 * lines; ListBoxDYClick then keeps the row in selected_, loads that record into the editors and
 * enables them. officerRows_ runs parallel to the officer list, so a double click there can hand
 * an officer number to the officers page. The constructor leaves both the district list and the
 * editors disabled.
 */
#include "scenario/pages/districts/DistrictsPage.h"

#include <algorithm>

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/districts/DistrictItems.h"
#include "scenario/pages/districts/DistrictLine.h"
#include "scenario/pages/districts/DistrictsLayout.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright {
namespace {

constexpr int kNoneRow = 50;  // ". ----" of the city and owner combos
constexpr std::uint8_t kRockfallYes = 128;

}  // namespace

DistrictsPage::DistrictsPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  layout::ApplyControlLayout(sheet_, layout::DistrictsControls());
  layout::ApplySpinLayout(sheet_, layout::DistrictsSpins());
  for (s9::ui::SpeedButton* button : {&spdbtnDyApllyall, &SbDYSav, &SbDYRel}) button->SetFlat(true);
  CbbDYJZ.SetItems({kBuildingItems.begin(), kBuildingItems.end()});
  ConnectHandlers();
  DisableDistrictEditors();
  ListBoxDY.SetEnabled(false);
}

// The handlers capture this, so the page has to stay at one address for as long as its controls
// can raise events.
void DistrictsPage::ConnectHandlers() {
  ListBoxDY.OnClick = [this] { ListBoxDYClick(); };
  CbbDYCS.OnCloseUp = [this] { CbbDYCSCloseUp(); };
  CbbDYSL.OnCloseUp = [this] { CbbDYSLCloseUp(); };
  CbbDYJZ.OnCloseUp = [this] { CbbDYJZCloseUp(); };
  SeDYSJ.OnChange = [this] { SeDYSJChange(); };
  SeDYSJ.OnClick = [this] { SeDYSJClick(); };
  SeDYNJ.OnChange = [this] { SeDYNJChange(); };
  SeDYZBX.OnChange = [this] { SeDYZBXChange(); };
  SeDYZBY.OnChange = [this] { SeDYZBYChange(); };
  CheckBoxDyLS.OnClick = [this] { CheckBoxDyLSClick(); };
  CheckBoxDYST.OnClick = [this] { CheckBoxDYSTClick(); };
  spdbtnDyApllyall.OnClick = [this] { spdbtnDyApllyallClick(); };
  ListBoxDYWJ.OnDblClick = [this] { ListBoxDYWJDblClick(); };
  SbDYSav.OnClick = [this] { form_.SavePageDocument(true); };
  SbDYRel.OnClick = [this] { form_.ReloadDocument(); };
}

void DistrictsPage::Create() {}
void DistrictsPage::ClearForOpen() {}
void DistrictsPage::EnableAfterOpen() {}

// Only switches controls: selected_ and the list rows are reset by FillDistricts and DisableAll.
void DistrictsPage::ResetAfterReload() {
  DisableDistrictEditors();
  ListBoxDY.SetEnabled(true);
}

void DistrictsPage::DisableAll() {
  selected_ = -1;
  DisableDistrictEditors();
  ListBoxDY.Clear();
  ListBoxDYWJ.Clear();
  officerRows_.clear();
  ListBoxDY.SetEnabled(false);
}

// ListBoxDY is left out because it must stay clickable while the editors are off. The combos and
// spin boxes are not named either, only the two group boxes that hold them.
std::vector<s9::ui::Control*> DistrictsPage::EditorControls() {
  // The apply-to-all button comes with the other editors, so it can be reached.
  // The list's heading is one of the page's labels: it lights up with them.
  return {&SbDYSav,      &SbDYRel,     &GroupBoxDYSX, &GroupBoxDYJZ,    &CheckBoxDyLS,
          &CheckBoxDYST, &LabelDYList, &LabelDYSX,    &LabelDYJZ,       &LabelDYZB,
          &LabelDYNJ,    &LabelDYWJ,   &ListBoxDYWJ,  &spdbtnDyApllyall};
}

void DistrictsPage::EnableDistrictEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(true);
}

void DistrictsPage::DisableDistrictEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(false);
}

void DistrictsPage::FillDistricts() {
  // The list must be empty here, because FormatDistrictLine appends only when the row does not
  // exist yet: d = 0 meets a count of 0, d = 1 a count of 1, and so on.
  ListBoxDY.Clear();
  FillDistrictIndex(form_.Document(), form_.Tables());
  // A new document: no district is shown until one is clicked.
  selected_ = -1;
  DisableDistrictEditors();
  ListBoxDYWJ.Clear();
  officerRows_.clear();
  for (int d = 0; d < kDistrictCount; ++d) FormatDistrictLine(d);
  // The officers page's place list holds its 137 district rows from the
  // start, once, so there is nothing to add to it here.
  ListBoxDY.SetEnabled(true);
}

// Appending gives the right row only if the lines before it exist; on an empty list, district 5
// would land on row 0. Once the list is filled, a call replaces the line in place.
void DistrictsPage::FormatDistrictLine(int district) {
  if (district < 0 || district >= kDistrictCount) return;
  std::string line = DistrictLineText(form_.Tables(), district);
  if (district < ListBoxDY.Count())
    ListBoxDY.SetItem(district, std::move(line));
  else
    ListBoxDY.Add(std::move(line));
}

void DistrictsPage::ListBoxDYClick() {
  const int d = ListBoxDY.ItemIndex();
  if (d < 0 || d >= kDistrictCount || !form_.Document().Usable()) return;
  // Set before the check boxes below change, since their write-back goes to the selected district
  // and would otherwise hit the one shown before.
  selected_ = d;
  FillDistrictOfficers(d);
  const DistrictRecord& district = Selected();
  // Larger stored numbers fall on the none row: 255 gives min(255, 50) = 50, while 12 stays row
  // 12.
  CbbDYCS.SetItemIndex(std::min<int>(district.city, kNoneRow));
  CbbDYSL.SetItemIndex(std::min<int>(district.owner, kNoneRow));
  // Kinds past the last one count as no building, and both boxes then show 0 in place of the
  // record's garrison and durability.
  if (district.building > kLastBuildingKind) {
    CbbDYJZ.SetItemIndex(kNoBuildingRow);
    SeDYSJ.SetValue(0);
    SeDYNJ.SetValue(0);
  } else {
    CbbDYJZ.SetItemIndex(district.building);
    SeDYSJ.SetValue(static_cast<int>(district.garrison));
    SeDYNJ.SetValue(district.durability);
  }
  SeDYZBX.SetValue(district.x);
  SeDYZBY.SetValue(district.y);
  // The boxes have no focus guard: a changed state writes the normalised
  // flag back into the district.
  CheckBoxDyLS.SetChecked(district.rockfall == kRockfallYes);
  CheckBoxDYST.SetChecked(district.archery == 1);
  EnableDistrictEditors();
}

// A location is one number for cities and districts alike, so the district number is offset before
// comparing. Each match adds to lines and officerRows_ together: if officers 3, 17 and 40 are
// here, row 1 means officer 17.
void DistrictsPage::FillDistrictOfficers(int district) {
  const ScenarioTables& tables = form_.Tables();
  officerRows_.clear();
  std::vector<std::string> lines;
  for (int o = 0; o < kOfficerCount; ++o) {
    const OfficerRecord& officer = tables.OfficerIndex[o];
    if (officer.location != kFirstDistrictLocation + district) continue;
    lines.push_back(DistrictOfficerLineText(officer));
    officerRows_.push_back(static_cast<std::uint16_t>(o));
  }
  ListBoxDYWJ.SetItems(std::move(lines));
}

void DistrictsPage::ListBoxDYWJDblClick() {
  const int row = ListBoxDYWJ.ItemIndex();
  if (ListBoxDYWJ.Count() == 0 || row < 0 || row >= static_cast<int>(officerRows_.size())) return;
  form_.Officers().SelectOfficerRow(officerRows_[row]);
}

}  // namespace scenwright
