/*
 * Fills the force list and shows the clicked force in the editors. FillForces loads the force
 * table and also supplies the owner combos of the cities and districts pages, whose rows must stay
 * in force order. ListBoxSLClick then sets shown_, the force that the edit handlers write to, and
 * loads its record into the controls. The small Select and Format methods redraw one list from the
 * tables or from tacticFlags_, and the edit handlers reuse them after a change or a refused click.
 */
#include "scenario/pages/forces/ForcesPage.h"

#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/ItemLists.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/cities/CitiesPage.h"
#include "scenario/pages/districts/DistrictsPage.h"
#include "scenario/pages/forces/ForceItems.h"
#include "scenario/pages/forces/ForcesLayout.h"

namespace scenwright {
namespace {

// RulerRows appends the none row after the officer rows, so this index has to match that position.
constexpr int kNoRulerRow = kNoOfficer;  // ". ----    " of the ruler list

}  // namespace

ForcesPage::ForcesPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  layout::ApplyControlLayout(sheet_, layout::ForcesControls());
  layout::ApplySpinLayout(sheet_, layout::ForcesSpins());
  for (s9::ui::SpeedButton* button :
       {&SpdBtnSLQTTZ, &SpdBtnSLZCQM, &SpdBtnSLZYQJ, &SpdBtnSLSav, &SpdBtnSLRel})
    button->SetFlat(true);
  ComboBoxSLGW.SetItems(Items(kRankItems));
  ComboBoxSLGH.SetItems(Items(kCountryItems));
  RadioGroupSLJMZT.SetItems(Items(kAllianceItems));
  // A force can own several cities and know several tactics, so both lists must be able to mark
  // more than one row.
  ListBoxSLCS.SetMultiSelect(true);
  ListBoxSLBF.SetMultiSelect(true);
  ConnectHandlers();
  DisableForceEditors();
}

void ForcesPage::ConnectHandlers() {
  ListBoxSL.OnClick = [this] { ListBoxSLClick(); };
  ListBoxSL.OnDblClick = [this] { ListBoxSLDblClick(); };
  ListBoxSLWJ.OnClick = [this] { ListBoxSLWJClick(); };
  ListBoxSLWJ.OnExit = [this](s9::ui::Control* next) { ListBoxSLWJExit(next); };
  SpinEditSLYH.OnChange = [this] { SpinEditSLYHChange(); };
  SpinEditSLYH.OnExit = [this](s9::ui::Control* next) { SpinEditSLYHExit(next); };
  SpdBtnSLQTTZ.OnClick = [this] { SpdBtnSLQTTZClick(); };
  SpinEditSLJQ.OnChange = [this] { SpinEditSLJQChange(); };
  SpinEditSLJL.OnChange = [this] { SpinEditSLJLChange(); };
  SpinEditSLSJXW.OnChange = [this] { SpinEditSLSJXWChange(); };
  SpinEditSLDQXW.OnChange = [this] { SpinEditSLDQXWChange(); };
  SpinEditSLJMQX.OnChange = [this] { SpinEditSLJMQXChange(); };
  ComboBoxSLGW.OnChange = [this] { ComboBoxSLGWChange(); };
  ComboBoxSLGH.OnChange = [this] { ComboBoxSLGHChange(); };
  RadioGroupSLJMZT.OnClick = [this] { RadioGroupSLJMZTClick(); };
  ListBoxSLJZ.OnClick = [this] { ListBoxSLJZClick(); };
  ListBoxSLCS.OnClick = [this] { ListBoxSLCSClick(); };
  ListBoxSLBF.OnClick = [this] { ListBoxSLBFClick(); };
  SpdBtnSLZCQM.OnClick = [this] { SpdBtnSLZCQMClick(); };
  SpdBtnSLZYQJ.OnClick = [this] { SpdBtnSLZYQJClick(); };
  SpdBtnSLSav.OnClick = [this] { form_.SavePageDocument(true); };
  SpdBtnSLRel.OnClick = [this] { form_.ReloadDocument(); };
}

void ForcesPage::Create() {}
void ForcesPage::ClearForOpen() {}
void ForcesPage::EnableAfterOpen() {}

// The force list and its heading are among the editor controls, so they are switched on again
// here; otherwise no force could be clicked.
void ForcesPage::ResetAfterReload() {
  DisableForceEditors();
  LabelSLLB.SetEnabled(true);
  ListBoxSL.SetEnabled(true);
}

void ForcesPage::DisableAll() {
  // With -1, CanEdit refuses edits and FormatDiplomacyList returns at once.
  shown_ = -1;
  DisableForceEditors();
  ListBoxSL.Clear();
  ListBoxSLWJ.Clear();
}

std::vector<s9::ui::Control*> ForcesPage::EditorControls() {
  return {&LabelSLLB,      &ListBoxSL,      &LabelSLWJ,    &ListBoxSLWJ,      &LabelSLYH,
          &SpinEditSLYH,   &SpdBtnSLQTTZ,   &LabelSLJZ,    &ListBoxSLJZ,      &LabelSLCS,
          &ListBoxSLCS,    &LabelSLBF,      &ListBoxSLBF,  &RadioGroupSLJMZT, &LabelSLJMQX,
          &SpinEditSLJMQX, &LabelSLJQ,      &SpinEditSLJQ, &LabelSLJL,        &SpinEditSLJL,
          &LabelSLSJXW,    &SpinEditSLSJXW, &LabelSLDQXW,  &SpinEditSLDQXW,   &LabelSLGW,
          &ComboBoxSLGW,   &LabelSLGH,      &ComboBoxSLGH, &SpdBtnSLZCQM,     &SpdBtnSLZYQJ,
          &SpdBtnSLSav,    &SpdBtnSLRel};
}

void ForcesPage::EnableForceEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(true);
}

void ForcesPage::DisableForceEditors() {
  for (s9::ui::Control* control : EditorControls()) control->SetEnabled(false);
}

// These three controls are also in EditorControls, so a call to EnableForceEditors turns them on
// and has to come before this one, not after.
void ForcesPage::SetFriendshipEditorEnabled(bool enabled) {
  LabelSLYH.SetEnabled(enabled);
  SpinEditSLYH.SetEnabled(enabled);
  SpdBtnSLQTTZ.SetEnabled(enabled);
}

void ForcesPage::FillForces() {
  ScenarioTables& tables = form_.Tables();
  s9::ui::ComboBox& cityOwners = form_.Cities().CbbCSSL;
  s9::ui::ComboBox& districtOwners = form_.Districts().CbbDYSL;
  ListBoxSL.Clear();
  districtOwners.Clear();
  cityOwners.Clear();
  // Has to run before ForceRowText, which looks up each force's ruler in the tables.
  FillForceIndex(form_.Document(), tables);
  // A new document: no force is shown until one is clicked.
  shown_ = -1;
  DisableForceEditors();
  ListBoxSLWJ.Clear();
  std::vector<std::string> rows;
  for (int f = 0; f < kForceCount; ++f) rows.push_back(ForceRowText(tables, f));
  for (const std::string& row : rows) {
    districtOwners.Add(row);
    cityOwners.Add(row);
  }
  // The rows are moved away here, so the combos must have taken theirs already.
  ListBoxSL.SetItems(std::move(rows));
  // Lands on row kForceCount, right after the forces. The districts page selects it by its fixed
  // row 50, so the two must agree.
  districtOwners.Add(kNoForceRow);
  cityOwners.Add(kNoForceRow);

  ListBoxSLJZ.SetItems(RulerRows(tables));

  std::vector<std::string> tactics;
  // Of the 6 bytes the prefix takes 2, leaving 4 for the tactic's name.
  for (int k = 0; k < kTacticNameCount; ++k)
    tactics.push_back(s9::CutToWidth(". " + TacticName(k), 6));
  ListBoxSLBF.SetItems(std::move(tactics));

  // The alliance term belongs to the document's header, not to a force, so it is loaded here and
  // not on each click.
  SpinEditSLJMQX.SetValue(form_.Document().Header().AllianceTerm());
  LabelSLLB.SetEnabled(true);
  ListBoxSL.SetEnabled(true);
}

// Rebuilds the rows only if an officer name differs from the last call. The first call finds no
// stored names and so always builds. The reference is to a member, whose contents a later rebuild
// replaces.
const std::vector<std::string>& ForcesPage::RulerRows(const ScenarioTables& tables) {
  bool same = rulerNames_.size() == kOfficerCount;
  for (int o = 0; same && o < kOfficerCount; ++o)
    same = rulerNames_[o] == tables.OfficerIndex[o].name;
  if (!same) {
    rulerNames_.clear();
    rulerRows_.clear();
    for (int o = 0; o < kOfficerCount; ++o) {
      rulerNames_.push_back(tables.OfficerIndex[o].name);
      rulerRows_.push_back(OfficerRowText(tables.OfficerIndex[o].name));
    }
    // Only the rows get this extra entry; rulerNames_ keeps exactly one name per officer, which
    // the size test above relies on.
    rulerRows_.emplace_back(kNoForceRow);
  }
  return rulerRows_;
}

void ForcesPage::ListBoxSLClick() {
  const int f = ListBoxSL.ItemIndex();
  if (f < 0 || f >= kForceCount || !form_.Document().Usable()) return;
  // Must come before the controls are loaded: the radio group's click stores the alliance state
  // through shown_, and an old number would put it into the previous force.
  shown_ = f;
  const ForceRecord& force = Shown();
  FormatDiplomacyList();
  SelectRulerRow();
  SelectOwnedCities();
  SpinEditSLJQ.SetValue(force.gold);
  SpinEditSLJL.SetValue(force.food);
  SpinEditSLSJXW.SetValue(force.eventFame);
  SpinEditSLDQXW.SetValue(force.currentFame);
  ComboBoxSLGW.SetItemIndex(force.rank);
  // A country of 0xFFFF, like any value from 20 up, shows the none row 20.
  ComboBoxSLGH.SetItemIndex(force.country >= kNoCountryRow ? kNoCountryRow : force.country);
  // A state that no item stands for leaves the group as it was. Setting
  // the item raises its click, which stores the same state again.
  if (const int item = AllianceItem(force.alliance); item >= 0) RadioGroupSLJMZT.SetItemIndex(item);
  EnableForceEditors();
  // ListBoxSLBFClick flips one flag in this working copy and stores the whole set, so stale flags
  // would give this force another's tactics.
  tacticFlags_ = UnpackTacticFlags(Shown().tactics);
  SelectTacticRows();
  // Follows EnableForceEditors to switch the friendship controls off again: no other force is
  // picked yet, so the box is emptied too.
  SetFriendshipEditorEnabled(false);
  SpinEditSLYH.SetText("");
}

void ForcesPage::FormatDiplomacyList() {
  if (shown_ < 0) return;
  const ScenarioTables& tables = form_.Tables();
  std::vector<std::string> lines;
  // Takes the names from the force list's own rows, so a force whose ruler was just deleted reads
  // the same in both lists.
  for (int g = 0; g < kForceCount && g < ListBoxSL.Count(); ++g)
    lines.push_back(DiplomacyLineText(tables, shown_, g, ListBoxSL.Items()[g]));
  ListBoxSLWJ.SetItems(std::move(lines));
  // Puts the selection on the force's own row, for which SpinEditSLYHChange writes nothing.
  ListBoxSLWJ.SetItemIndex(shown_);
}

void ForcesPage::SelectRulerRow() {
  const int ruler = Shown().ruler;
  ListBoxSLJZ.SetItemIndex(ruler >= kNoOfficer ? kNoRulerRow : ruler);
}

// Sets or clears each city row, which also undoes the selection a refused click has made.
void ForcesPage::SelectOwnedCities() {
  const auto& cities = form_.Tables().CityIndex;
  for (int c = 0; c < kCityCount; ++c) ListBoxSLCS.SetSelected(c, cities[c].owner == shown_);
}

void ForcesPage::SelectTacticRows() {
  for (int k = 0; k < kTacticFlagCount; ++k) ListBoxSLBF.SetSelected(k, tacticFlags_[k]);
}

// Replaces existing rows only, so FillForces must have filled both combos first.
void ForcesPage::CopyForceRowToOwnerCombos(int force) {
  if (force < 0 || force >= ListBoxSL.Count()) return;
  const std::string& row = ListBoxSL.Items()[force];
  form_.Cities().CbbCSSL.SetItem(force, row);
  form_.Districts().CbbDYSL.SetItem(force, row);
}

}  // namespace scenwright
