/*
 * Builds the officers page, fills its list and loads a clicked officer into the editors.
 * FillOfficers reads the document into OfficerIndex and copies the records to rows_, from which
 * the list lines are made. Row r of the list box must match rows_[r], so code that reorders rows_
 * rebuilds the lines as well. Sorting moves only rows_, while OfficerIndex stays in number order.
 * shown_ is therefore an officer number, not a row, and RowOfOfficer translates between the two.
 */
#include "scenario/pages/officers/OfficersPage.h"

#include "scenario/document/CatalogueData.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/ItemLists.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/officers/OfficerItems.h"
#include "scenario/pages/officers/OfficerLine.h"
#include "scenario/pages/officers/OfficersLayout.h"
#include "scenario/pages/treasures/TreasureItems.h"

namespace scenwright {
namespace {

// These are the indexes passed to TForm1::ShowPage and must agree with the pages it shows for
// them.
constexpr int kCitiesPage = 7;
constexpr int kDistrictsPage = 8;
constexpr int kOfficersPage = 6;

}  // namespace

// The controls are members that take sheet_ as their parent, so sheet_ has to stay declared before
// them. Items are filled before the handlers are connected, so filling cannot call into the page.
// The last two boxes are not in EditorControls and need disabling on their own.
OfficersPage::OfficersPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  BuildControls();
  ConnectHandlers();
  DisableOfficerEditors();
  sewjbf.SetEnabled(false);
  SeWJLoyalty.SetEnabled(false);
}

void OfficersPage::BuildControls() {
  layout::ApplyControlLayout(sheet_, layout::OfficersControls());
  layout::ApplySpinLayout(sheet_, layout::OfficersSpins());
  ListBoxWJ.SetFont({layout::kOfficerListFont, layout::kOfficerListFontPixels});
  for (s9::ui::SpeedButton* button :
       {&SpdBtnWJname, &SpdBtnWJbelong, &SpdBtnWJstat, &SpdBtnWJlocation, &SpdBtnWJt, &SpdBtnWJw,
        &SpdBtnWJz, &SpdBtnWJe, &SpdBtnWJXX, &SpdbtnWJqtxg, &spdbtnWJSav, &spdbtnwjRel})
    button->SetFlat(true);
  // The handlers store the item index of these four lists as the field's value, so the order of
  // the items is part of the data format.
  cbwjjw.SetItems(Items(data::kTitleNames));
  cbwjsf.SetItems(StatusItems());
  cbwjcs.SetItems(OfficerPlaceItems());
  cbwjxg.SetItems(Items(kPersonalityItems));
  Cbwjbf.SetItems(Items(kProficiencyCategoryItems));
  // An officer can have several tactics and treasures, so these two lists must allow more than one
  // selected row.
  ListBoxWJBF.SetMultiSelect(true);
  ListBoxWJBF.SetItems(TacticListItems());
  ListBoxWJBW.SetMultiSelect(true);
  ListBoxWJBW.SetItems(TreasureNameItems());
}

// The lambdas capture this, so the page must stay at the same address once they are connected.
void OfficersPage::ConnectHandlers() {
  ListBoxWJ.OnClick = [this] { ListBoxWJClick(); };
  ListBoxWJ.OnDblClick = [this] { ListBoxWJDblClick(); };
  SpdBtnWJname.OnClick = [this] { SpdBtnWJnameClick(); };
  SpdBtnWJbelong.OnClick = [this] { SpdBtnWJbelongClick(); };
  SpdBtnWJstat.OnClick = [this] { SpdBtnWJstatClick(); };
  SpdBtnWJlocation.OnClick = [this] { SpdBtnWJlocationClick(); };
  SpdBtnWJt.OnClick = [this] { SpdBtnWJtClick(); };
  SpdBtnWJw.OnClick = [this] { SpdBtnWJwClick(); };
  SpdBtnWJz.OnClick = [this] { SpdBtnWJzClick(); };
  SpdBtnWJe.OnClick = [this] { SpdBtnWJeClick(); };
  SpdBtnWJXX.OnClick = [this] { SpdBtnWJXXClick(); };
  // The title and place lists answer both a change and the close of the list.
  cbwjjw.OnChange = [this] { cbwjjwChange(); };
  cbwjjw.OnCloseUp = [this] { cbwjjwChange(); };
  cbwjsf.OnCloseUp = [this] { cbwjsfChange(); };
  cbwjcs.OnChange = [this] { cbwjcsChange(); };
  cbwjcs.OnCloseUp = [this] { cbwjcsChange(); };
  cbwjxg.OnCloseUp = [this] { cbwjxgChange(); };
  EditT.OnChange = [this] { EditTChange(); };
  EditW.OnChange = [this] { EditWChange(); };
  EditZ.OnChange = [this] { EditZChange(); };
  EditE.OnChange = [this] { EditEChange(); };
  EditXX.OnChange = [this] { EditXXChange(); };
  Sewjyl.OnChange = [this] { SewjylChange(); };
  sewjyx.OnChange = [this] { sewjyxChange(); };
  sewjcs.OnChange = [this] { sewjcsChange(); };
  sewjdc.OnChange = [this] { sewjdcChange(); };
  Cbwjbf.OnCloseUp = [this] { CbwjbfCloseUp(); };
  sewjbf.OnChange = [this] { sewjbfChange(); };
  ListBoxWJBF.OnClick = [this] { ListBoxWJBFClick(); };
  ListBoxWJBW.OnClick = [this] { ListBoxWJBWClick(); };
  ListBoxWJLoyalty.OnClick = [this] { ListBoxWJLoyaltyClick(); };
  SeWJLoyalty.OnChange = [this] { SeWJLoyaltyChange(); };
  SeWJLoyalty.OnExit = [this](s9::ui::Control*) { SeWJLoyaltyExit(); };
  SpdbtnWJqtxg.OnClick = [this] { SpdbtnWJqtxgClick(); };
  // Saving and reloading concern the whole document, so these two go to the window.
  spdbtnWJSav.OnClick = [this] { form_.SavePageDocument(true); };
  spdbtnwjRel.OnClick = [this] { form_.ReloadDocument(); };
}

// Nothing to do in these hooks: the constructor sets up the page, and FillOfficers resets it for a
// document.
void OfficersPage::Create() {}
void OfficersPage::ClearForOpen() {}
void OfficersPage::EnableAfterOpen() {}

// The list box is among the controls just disabled, so it has to be enabled afterwards for a row
// to be clicked.
void OfficersPage::ResetAfterReload() {
  DisableOfficerEditors();
  ListBoxWJ.SetEnabled(true);
}

// With shown_ at -1, CanEdit refuses any late edit. rows_ and the list are emptied together to
// keep them matched.
void OfficersPage::DisableAll() {
  shown_ = -1;
  DisableOfficerEditors();
  rows_.clear();
  ListBoxWJ.Clear();
  ListBoxWJLoyalty.Clear();
}

// The combo boxes, edits and trait spins are represented only by their group boxes. sewjbf and
// SeWJLoyalty are left out because they open only once a category or a force is chosen.
std::vector<s9::ui::Control*> OfficersPage::EditorControls() {
  return {
      &ListBoxWJ,      &GroupBoxWJ,     &GroupBoxWJBf,     &GroupBoxWJBW,     &GroupBoxWJLoyalty,
      &SpdBtnWJname,   &SpdBtnWJbelong, &SpdBtnWJstat,     &SpdBtnWJlocation, &SpdBtnWJt,
      &SpdBtnWJw,      &SpdBtnWJz,      &SpdBtnWJe,        &SpdBtnWJXX,       &spdbtnWJSav,
      &spdbtnwjRel,    &SpdbtnWJqtxg,   &LabelWJjw,        &LabelWJsf,        &LabelWJcs,
      &LabelWJability, &LabelWJXX,      &LabelWJtraits,    &LabelWJBflb,      &LabelWJBfsl,
      &LabelWJBfjn,    &ListBoxWJBW,    &ListBoxWJLoyalty, &ListBoxWJBF};
}

void OfficersPage::EnableOfficerEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(true);
}

void OfficersPage::DisableOfficerEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(false);
}

void OfficersPage::FillOfficers() {
  ScenarioTables& tables = form_.Tables();
  FillOfficerIndex(form_.Document(), tables);
  // This puts the rows back in number order. A caller that wants to keep a sorted order takes
  // RowOrder() before the fill and hands it to RestoreRowOrder() after.
  rows_.assign(tables.OfficerIndex.begin(), tables.OfficerIndex.begin() + kOfficerCount);
  // A new document: the editors show nobody until a row is clicked.
  shown_ = -1;
  DisableOfficerEditors();
  sewjbf.SetEnabled(false);
  SeWJLoyalty.SetEnabled(false);
  ListBoxWJLoyalty.Clear();
  RebuildAllLines();
  // Must follow DisableOfficerEditors, which disables the list too.
  ListBoxWJ.SetEnabled(true);
}

void OfficersPage::RebuildAllLines() {
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const OfficerRecord& row : rows_) lines.push_back(lines_.Text(form_.Tables(), row));
  ListBoxWJ.SetItems(std::move(lines));
}

// Reads rows_, so the row's copy must be up to date before the call. A row the list box does not
// have yet is appended at its end.
void OfficersPage::FormatOfficerLine(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  std::string line = lines_.Text(form_.Tables(), rows_[row]);
  if (row < ListBoxWJ.Count())
    ListBoxWJ.SetItem(row, std::move(line));
  else
    ListBoxWJ.Add(std::move(line));
}

// A plain search, because any sort may have moved the officer.
int OfficersPage::RowOfOfficer(int officer) const {
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
    if (rows_[row].number == officer) return row;
  return -1;
}

std::vector<int> OfficersPage::RowOrder() const {
  std::vector<int> numbers;
  numbers.reserve(rows_.size());
  for (const OfficerRecord& row : rows_) numbers.push_back(row.number);
  return numbers;
}

// Works on copies and gives up at the first mismatch, so rows_ is either fully reordered or left
// as it was. With rows 0, 1, 2 and the order {2, 0, 1}, rowOf maps each number to its row, and the
// records are collected as 2, 0, 1.
void OfficersPage::RestoreRowOrder(const std::vector<int>& numbers) {
  if (numbers.size() != rows_.size() || numbers == RowOrder()) return;
  std::vector<int> rowOf(rows_.size(), -1);
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const int number = rows_[row].number;
    if (number < 0 || number >= static_cast<int>(rowOf.size())) return;
    rowOf[number] = row;
  }
  std::vector<OfficerRecord> ordered;
  ordered.reserve(rows_.size());
  for (int number : numbers) {
    // A repeated number finds the -1 left by its first use and ends the restore. As the sizes are
    // equal, passing this test for each number means that no row is lost.
    if (number < 0 || number >= static_cast<int>(rowOf.size()) || rowOf[number] < 0) return;
    ordered.push_back(rows_[rowOf[number]]);
    rowOf[number] = -1;  // each officer once
  }
  rows_ = std::move(ordered);
  RebuildAllLines();
}

// Each key remembers its own direction. The flags start false and are flipped before sorting, so
// the first press sorts descending and the second ascending. The sort is stable: pressing war and
// then status leaves officers of equal status in war order.
void OfficersPage::SortOfficerList(OfficerSortKey key) {
  bool& descending = sortDescending_[static_cast<int>(key)];
  descending = !descending;
  SortOfficerRows(rows_, key, descending);
  RebuildAllLines();
  // The shown officer stays shown, on its new row.
  if (shown_ >= 0) ListBoxWJ.SetItemIndex(RowOfOfficer(shown_));
}

// Loads the clicked officer into the editors. Setting a control here may run its change handler,
// and the focus tests in those handlers keep this from counting as an edit.
void OfficersPage::ListBoxWJClick() {
  const int row = ListBoxWJ.ItemIndex();
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !form_.Document().Usable()) return;
  EnableOfficerEditors();
  ListBoxWJLoyalty.Clear();
  // Must come before Shown() and the Format and Select calls below, which work on this officer.
  shown_ = rows_[row].number;
  const OfficerRecord& officer = Shown();
  // A title or status beyond the list is displayed as the last item. The record keeps its value.
  cbwjjw.SetItemIndex(std::min<int>(officer.title, kNoTitle));
  cbwjsf.SetItemIndex(std::min<int>(officer.status, kStatusCount - 1));
  cbwjcs.SetItemIndex(officer.location);
  EditT.SetText(std::to_string(officer.leadership));
  EditW.SetText(std::to_string(officer.war));
  EditZ.SetText(std::to_string(officer.intelligence));
  EditE.SetText(std::to_string(officer.politics));
  EditXX.SetText(std::to_string(officer.compatibility));
  cbwjxg.SetItemIndex(officer.personality);
  Sewjyl.SetValue(officer.righteousness);
  sewjyx.SetValue(officer.ambition);
  // The reverse of StoredYear: a stored 70 is shown as 200.
  sewjcs.SetValue(officer.birth + kYearBase);
  sewjdc.SetValue(officer.debut + kYearBase);
  // The loyalty list was cleared above, so these calls append in order and row f stands for force
  // f, as the loyalty handlers assume.
  for (int f = 0; f < kForceCount; ++f) FormatLoyaltyLine(f);
  // Proficiency has no value to show until a category is picked, so the box is emptied and closed.
  sewjbf.SetValue(0);
  Cbwjbf.SetItemIndex(-1);
  sewjbf.SetEnabled(false);
  tacticFlags_ = UnpackTacticFlags(officer.tactics);
  SelectTacticRows();
  SelectShownTreasures();
}

// Replaces the force's line or, while the list is still being filled, appends it. Appending puts
// the line in the right row only if the forces are added in ascending order.
void OfficersPage::FormatLoyaltyLine(int force) {
  if (shown_ < 0 || force < 0 || force >= kForceCount) return;
  std::string line = LoyaltyLineText(form_.Tables(), Shown(), force);
  if (force < ListBoxWJLoyalty.Count())
    ListBoxWJLoyalty.SetItem(force, std::move(line));
  else
    ListBoxWJLoyalty.Add(std::move(line));
}

void OfficersPage::SelectTacticRows() {
  for (int k = 0; k < kTacticFlagCount; ++k) ListBoxWJBF.SetSelected(k, tacticFlags_[k]);
}

// Goes through all treasures, so one that has just changed hands is deselected as well.
void OfficersPage::SelectShownTreasures() {
  const auto& treasures = form_.Tables().TreasureIndex;
  for (int t = 0; t < kTreasureCount; ++t)
    ListBoxWJBW.SetSelected(t, shown_ >= 0 && treasures[t].holder == shown_);
}

// City locations are used directly as rows. District locations are counted from
// kFirstDistrictLocation, so that value itself opens row 0 of the district list.
void OfficersPage::ListBoxWJDblClick() {
  const int row = ListBoxWJ.ItemIndex();
  if (ListBoxWJ.Count() == 0 || row < 0 || row >= static_cast<int>(rows_.size())) return;
  const int location = rows_[row].location;
  // A place outside the city and district lists has no page to show.
  if (location >= kLocationCount) return;
  if (location >= kFirstDistrictLocation)
    ShowPlace(kDistrictsPage, "ListBoxDY", location - kFirstDistrictLocation);
  else
    ShowPlace(kCitiesPage, "ListBoxCS", location);
}

void OfficersPage::ShowPlace(int pageIndex, const char* listName, int row) {
  form_.ShowPage(pageIndex);
  // The list's own click handler is the one its page connected to it.
  auto* list = dynamic_cast<s9::ui::ListBox*>(form_.FindControl(listName));
  // The cast gives null when no control has that name or it is not a list box. The page has been
  // switched by then, but no row is selected.
  if (!list || row >= list->Count()) return;
  list->SetItemIndex(row);
  // Called by hand so that the other page loads the row as it would after a click.
  if (list->OnClick) list->OnClick();
}

// The page is shown first, so it opens even when the officer is not in the list. Calling the click
// handler then loads the editors.
void OfficersPage::SelectOfficerRow(int officer) {
  form_.ShowPage(kOfficersPage);
  const int row = RowOfOfficer(officer);
  if (row < 0) return;
  ListBoxWJ.SetItemIndex(row);
  ListBoxWJClick();
}

}  // namespace scenwright
