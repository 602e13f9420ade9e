/*
 * Shows one treasure at a time and writes each accepted edit straight through. A click on the list
 * sets shown_ and loads that record from the form's TreasureIndex into the editors. Their handlers
 * check CanEdit and pass the new value to WriteByteField, which updates the table and the document
 * together. FillTreasures has to run for a new document first, since it fills that table and
 * enables the list.
 */
#include "scenario/pages/treasures/TreasuresPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/ItemLists.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/treasures/TreasureItems.h"
#include "scenario/pages/treasures/TreasuresLayout.h"

namespace scenwright {
namespace {

constexpr int kLastSkillTactic = 30;  // tactics above show as no row
// Stored when a combo has no selection. It fits a byte and lies past the last row of the longest
// list (187 places), so it loads again as no row.
constexpr int kNoRow = 255;
constexpr std::uint8_t kBuried = 1;
constexpr std::uint8_t kUnearthed = 2;

}  // namespace

// form_ and sheet_ are declared ahead of the controls because the controls' default initialisers
// take &sheet_; declared later, the reference would still be unbound.
TreasuresPage::TreasuresPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  layout::ApplyControlLayout(sheet_, layout::TreasuresControls());
  layout::ApplySpinLayout(sheet_, layout::TreasuresSpins());
  SpdbtnBWsav.SetFlat(true);
  SpdbtnBWRel.SetFlat(true);
  ListBoxBW.SetItems(TreasureNameItems());
  Cbbwtp.SetItems(TreasureNameItems());
  Cbbwlb.SetItems(Items(kTreasureKindItems));
  Cbbwsz.SetItems(TreasurePlaceItems());
  cbbwbf.SetItems(Items(kTreasureTacticItems));
  // Connected after the lists are filled, so an event raised while filling finds no handler.
  ConnectHandlers();
  ListBoxBW.SetEnabled(false);
  DisableTreasureEditors();
}

void TreasuresPage::ConnectHandlers() {
  ListBoxBW.OnClick = [this] { ListBoxBWClick(); };
  Cbbwtp.OnCloseUp = [this] { CbbwtpCloseUp(); };
  Cbbwlb.OnCloseUp = [this] { CbbwlbCloseUp(); };
  Cbbwsz.OnCloseUp = [this] { CbbwszCloseUp(); };
  cbbwbf.OnChange = [this] { cbbwbfChange(); };
  Sebwzc.OnChange = [this] { SebwzcChange(); };
  sebwnl.OnChange = [this] { sebwnlChange(); };
  CheckBoxBwct.OnClick = [this] { CheckBoxBwctClick(); };
  SpdbtnBWsav.OnClick = [this] { form_.SavePageDocument(true); };
  SpdbtnBWRel.OnClick = [this] { form_.ReloadDocument(); };
}

void TreasuresPage::Create() {}
void TreasuresPage::ClearForOpen() {}
void TreasuresPage::EnableAfterOpen() {}

void TreasuresPage::FillTreasures() {
  FillTreasureIndex(form_.Document(), form_.Tables());
  // A new document: nothing is shown until a treasure is clicked.
  shown_ = -1;
  DisableTreasureEditors();
  ListBoxBW.SetItemIndex(-1);
  ListBoxBW.SetEnabled(true);
}

// Leaves shown_ and the list's selection as they were; the next click on a row loads the values
// and enables the editors again.
void TreasuresPage::ResetAfterReload() {
  DisableTreasureEditors();
  ListBoxBW.SetEnabled(true);
}

void TreasuresPage::DisableAll() {
  // With -1 here CanEdit is false, so a late event from an editor writes nothing.
  shown_ = -1;
  DisableTreasureEditors();
  ListBoxBW.SetEnabled(false);
}

// The combos and spin edits are not switched one by one; they are children of GroupBoxBW, which
// is.
void TreasuresPage::EnableTreasureEditors() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &GroupBoxBW, &LabelBWFields, &CheckBoxBwct, &SpdbtnBWsav, &SpdbtnBWRel})
    control->SetEnabled(true);
}

void TreasuresPage::DisableTreasureEditors() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &GroupBoxBW, &LabelBWFields, &CheckBoxBwct, &SpdbtnBWsav, &SpdbtnBWRel})
    control->SetEnabled(false);
}

void TreasuresPage::ListBoxBWClick() {
  const int t = ListBoxBW.ItemIndex();
  if (t < 0 || t >= kTreasureCount || !form_.Document().Usable()) return;
  // Set before the editors are filled, so a handler that runs during the filling works on this
  // treasure and not on the one shown before.
  shown_ = t;
  const TreasureRecord& treasure = Shown();
  // A value beyond a list's last row shows as no row.
  Cbbwtp.SetItemIndex(treasure.picture);
  Cbbwlb.SetItemIndex(treasure.kind);
  Cbbwsz.SetItemIndex(treasure.location);
  // The list has 35 rows, so tactics 31 to 34 would select one without this test: 30 selects row
  // 30, 31 gives -1.
  cbbwbf.SetItemIndex(treasure.tactic <= kLastSkillTactic ? treasure.tactic : -1);
  Sebwzc.SetValue(treasure.loyaltyBonus);
  sebwnl.SetValue(treasure.abilityBonus);
  // The comparison also guards the index: only a holder below kNoOfficer is looked up in
  // OfficerIndex.
  LabelBWOwner.SetText(treasure.holder < kNoOfficer
                           ? form_.Tables().OfficerIndex[treasure.holder].name
                           : std::string("----"));
  // VCL raises OnClick for this; the handler's focus test keeps it from writing.
  CheckBoxBwct.SetChecked(treasure.unearthed != kBuried);
  EnableTreasureEditors();
}

bool TreasuresPage::CanEdit() const {
  return shown_ >= 0 && shown_ < kTreasureCount && form_.Document().Usable();
}

// Does no range check. Call it only after CanEdit, or once shown_ has been set to a checked row,
// because -1 would index outside the table.
TreasureRecord& TreasuresPage::Shown() {
  return form_.Tables().TreasureIndex[shown_];
}

void TreasuresPage::WriteByteField(std::uint8_t TreasureRecord::*field, TreasureSetter set,
                                   int value) {
  // Both copies must change together: the next click on the row reads the table, not the document.
  // Callers pass 0 to 255, as the cast keeps just the low eight bits and 256 would be stored as 0.
  Shown().*field = static_cast<std::uint8_t>(value);
  (form_.Document().Treasure(shown_).*set)(static_cast<std::uint8_t>(value));
}

int TreasuresPage::RowOrNone(const s9::ui::ComboBox& combo) {
  return combo.ItemIndex() >= 0 ? combo.ItemIndex() : kNoRow;
}

void TreasuresPage::CbbwtpCloseUp() {
  if (CanEdit())
    WriteByteField(&TreasureRecord::picture, &ScenTreasure::SetPicture, RowOrNone(Cbbwtp));
}

void TreasuresPage::CbbwlbCloseUp() {
  if (CanEdit()) WriteByteField(&TreasureRecord::kind, &ScenTreasure::SetKind, RowOrNone(Cbbwlb));
}

void TreasuresPage::CbbwszCloseUp() {
  if (CanEdit())
    WriteByteField(&TreasureRecord::location, &ScenTreasure::SetLocation, RowOrNone(Cbbwsz));
}

void TreasuresPage::cbbwbfChange() {
  if (CanEdit())
    WriteByteField(&TreasureRecord::tactic, &ScenTreasure::SetTactic, RowOrNone(cbbwbf));
}

void TreasuresPage::BonusChange(s9::ui::SpinEdit& spin, std::uint8_t TreasureRecord::*field,
                                TreasureSetter set) {
  int value = 0;
  // value is used only when the helper returns true, so a refused change leaves both copies alone.
  if (FocusedSpinValue(spin, CanEdit(), value)) WriteByteField(field, set, value);
}

void TreasuresPage::SebwzcChange() {
  BonusChange(Sebwzc, &TreasureRecord::loyaltyBonus, &ScenTreasure::SetLoyaltyBonus);
}

void TreasuresPage::sebwnlChange() {
  BonusChange(sebwnl, &TreasureRecord::abilityBonus, &ScenTreasure::SetAbilityBonus);
}

void TreasuresPage::CheckBoxBwctClick() {
  if (!CheckBoxBwct.Focused() || !CanEdit()) return;
  // Writes 1 or 2 only. Loading ticks the box for anything but 1, so a stored 0 shows as ticked
  // and stays 0 until the user clicks.
  WriteByteField(&TreasureRecord::unearthed, &ScenTreasure::SetUnearthed,
                 CheckBoxBwct.Checked() ? kUnearthed : kBuried);
}

}  // namespace scenwright
