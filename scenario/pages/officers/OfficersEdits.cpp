// The officers page's write-through handlers. Each acts on the shown
// officer in one order: the OfficerIndex record, the copy in the officer's
// list row, the document, and the list line where the field shows in it.
#include <algorithm>
#include <string>

#include "scenario/document/SanitizeNumber.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/officers/OfficerItems.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright {
namespace {

// Only cbwjcsChange tests for this status, to keep a ruler out of a district.
constexpr int kRulerStatus = 0;
// The largest value a byte holds, so the cast in WriteByteField cuts nothing from a clamped
// ability.
constexpr int kAbilityLimit = 255;
constexpr int kCompatibilityLimit = 150;
constexpr std::uint16_t kNoHolder = 0xFFFF;

// Years are kept in one byte as year - 130, wrapping below 130.
std::int16_t StoredYear(int year) {
  // Year 200 gives 70 and year 385 gives 255. The mask keeps the result within 0 to 255, so
  // YearChange can narrow it to a byte for the document without losing anything.
  return static_cast<std::int16_t>((year - kYearBase) & 0xFF);
}

}  // namespace

// shown_ is -1 until a row is clicked, so handlers that run before then stop here. The range test
// also guards the index that Shown() uses.
bool OfficersPage::CanEdit() const {
  return shown_ >= 0 && shown_ < kOfficerCount && form_.Document().Usable();
}

// The index is not checked here: callers must have passed CanEdit or set shown_ themselves. The
// result refers into the table, so assigning through it changes OfficerIndex directly.
OfficerRecord& OfficersPage::Shown() {
  return form_.Tables().OfficerIndex[shown_];
}

// The view is returned by value. Its setters are const members, so they can be called straight on
// the temporary.
ScenOfficer OfficersPage::ShownRecord() {
  return form_.Document().Officer(shown_);
}

// Call this after changing Shown(), since the whole record is copied from there. The row is looked
// up by officer number because sorting moves it.
void OfficersPage::CopyShownToRow(bool rebuildLine) {
  const int row = RowOfOfficer(shown_);
  if (row < 0) return;
  rows_[row] = Shown();
  if (rebuildLine) FormatOfficerLine(row);
}

// The value must already fit in a byte, as the cast would wrap 256 to 0. The line comes last
// because FormatOfficerLine reads the row's copy, not the table. With no row for the officer, the
// table and the document are still written.
void OfficersPage::WriteByteField(std::uint8_t OfficerRecord::*field, OfficerSetter set, int value,
                                  bool rebuildLine) {
  Shown().*field = static_cast<std::uint8_t>(value);
  const int row = RowOfOfficer(shown_);
  if (row >= 0) rows_[row] = Shown();
  (ShownRecord().*set)(static_cast<std::uint8_t>(value));
  if (rebuildLine && row >= 0) FormatOfficerLine(row);
}

// The line is rebuilt because status fills one column and also decides another: going from 4 to 5
// turns the force column into dashes.
void OfficersPage::cbwjsfChange() {
  if (!CanEdit() || cbwjsf.ItemIndex() < 0) return;
  WriteByteField(&OfficerRecord::status, &ScenOfficer::SetStatus, cbwjsf.ItemIndex(), true);
}

// Runs on both the change and the close of the list, so one choice may be stored twice with the
// same value. The title is not in the list line, hence no rebuild.
void OfficersPage::cbwjjwChange() {
  if (!CanEdit() || cbwjjw.ItemIndex() < 0) return;
  WriteByteField(&OfficerRecord::title, &ScenOfficer::SetTitle, cbwjjw.ItemIndex(), false);
}

void OfficersPage::cbwjcsChange() {
  if (!CanEdit() || cbwjcs.ItemIndex() < 0) return;
  const int location = cbwjcs.ItemIndex();
  // A ruler rules from a city; a district is refused.
  if (Shown().status == kRulerStatus && location >= kFirstDistrictLocation) {
    // Leaving before WriteByteField keeps the old place in the table, the row and the document
    // alike.
    form_.Services().Beep();
    return;
  }
  // The stored force stays as loaded; the line looks the new owner up.
  WriteByteField(&OfficerRecord::location, &ScenOfficer::SetLocation, location, true);
}

void OfficersPage::cbwjxgChange() {
  if (!CanEdit() || cbwjxg.ItemIndex() < 0) return;
  WriteByteField(&OfficerRecord::personality, &ScenOfficer::SetPersonality, cbwjxg.ItemIndex(),
                 false);
}

// The focus test keeps out text set by code, as when ListBoxWJClick loads another officer while
// the list has the focus. std::stoi throws on text that is no number, so the text passes through
// SanitizeNumber first. With a limit of 255, a typed 300 is stored as 255.
void OfficersPage::AbilityChange(s9::ui::Edit& edit, std::uint8_t OfficerRecord::*field,
                                 OfficerSetter set, int limit) {
  if (!edit.Focused() || !CanEdit()) return;
  // The text stays as typed; only the number it stands for is stored.
  const int value = std::min(std::stoi(SanitizeNumber(edit.Text())), limit);
  WriteByteField(field, set, value, true);
}

void OfficersPage::EditTChange() {
  AbilityChange(EditT, &OfficerRecord::leadership, &ScenOfficer::SetLeadership, kAbilityLimit);
}
void OfficersPage::EditWChange() {
  AbilityChange(EditW, &OfficerRecord::war, &ScenOfficer::SetWar, kAbilityLimit);
}
void OfficersPage::EditZChange() {
  AbilityChange(EditZ, &OfficerRecord::intelligence, &ScenOfficer::SetIntelligence, kAbilityLimit);
}
void OfficersPage::EditEChange() {
  AbilityChange(EditE, &OfficerRecord::politics, &ScenOfficer::SetPolitics, kAbilityLimit);
}
// Compatibility has its own lower limit: a typed 200 is stored as 150.
void OfficersPage::EditXXChange() {
  AbilityChange(EditXX, &OfficerRecord::compatibility, &ScenOfficer::SetCompatibility,
                kCompatibilityLimit);
}

// Written only when FocusedSpinValue accepts the edit and fills in value. The box's range of 0 to
// 15 fits the byte field.
void OfficersPage::SewjylChange() {
  int value = 0;
  if (FocusedSpinValue(Sewjyl, CanEdit(), value))
    WriteByteField(&OfficerRecord::righteousness, &ScenOfficer::SetRighteousness, value, false);
}

void OfficersPage::sewjyxChange() {
  int value = 0;
  if (FocusedSpinValue(sewjyx, CanEdit(), value))
    WriteByteField(&OfficerRecord::ambition, &ScenOfficer::SetAmbition, value, false);
}

// WriteByteField does not fit here, because the table field is a signed 16-bit number while the
// document's setter gets a byte. Both receive the same offset: 70 for the year 200.
void OfficersPage::YearChange(s9::ui::SpinEdit& spin, std::int16_t OfficerRecord::*field,
                              OfficerSetter set) {
  int value = 0;
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  const std::int16_t stored = StoredYear(value);
  Shown().*field = stored;
  CopyShownToRow(false);
  (ShownRecord().*set)(static_cast<std::uint8_t>(stored));
}

void OfficersPage::sewjcsChange() {
  YearChange(sewjcs, &OfficerRecord::birth, &ScenOfficer::SetBirth);
}
void OfficersPage::sewjdcChange() {
  YearChange(sewjdc, &OfficerRecord::debut, &ScenOfficer::SetDebut);
}

// Choosing a category is what opens the proficiency box. ListBoxWJClick closes it again and clears
// the category, so a number is not carried over to the next officer.
void OfficersPage::CbwjbfCloseUp() {
  const int category = Cbwjbf.ItemIndex();
  if (!CanEdit() || category < 0) return;
  sewjbf.SetEnabled(true);
  sewjbf.SetValue(Shown().proficiency[category]);
}

void OfficersPage::sewjbfChange() {
  const int category = Cbwjbf.ItemIndex();
  int value = 0;
  if (category < 0 || !FocusedSpinValue(sewjbf, CanEdit(), value)) return;
  // Proficiency goes up to 9999 in the box and so takes 16 bits, too wide for WriteByteField.
  Shown().proficiency[category] = static_cast<std::uint16_t>(value);
  CopyShownToRow(false);
  ShownRecord().SetProficiency(category, static_cast<std::uint16_t>(value));
}

// tacticFlags_ decides what is selected, not the list box. The click flips one flag, and
// SelectTacticRows then puts the rows back in step with the flags.
void OfficersPage::ListBoxWJBFClick() {
  if (!ListBoxWJBF.Focused() || !CanEdit()) return;
  const int k = ListBoxWJBF.ItemIndex();
  // The empty last row holds no tactic; the click still writes the flags
  // back, which clears the unused top bit.
  if (k >= 0 && k < kTacticFlagCount) tacticFlags_[k] = !tacticFlags_[k];
  SelectTacticRows();
  const std::array<std::uint8_t, 4> bytes = PackTacticFlags(tacticFlags_);
  Shown().tactics = bytes;
  CopyShownToRow(false);
  ShownRecord().SetTacticBytes(bytes);
}

// Possession is stored with the treasure, not the officer, so no officer record or list row
// changes here.
void OfficersPage::ListBoxWJBWClick() {
  if (!ListBoxWJBW.Focused() || !CanEdit()) return;
  const int t = ListBoxWJBW.ItemIndex();
  if (t < 0 || t >= kTreasureCount) return;
  TreasureRecord& treasure = form_.Tables().TreasureIndex[t];
  // A held treasure is let go; any other is taken from whoever holds it.
  treasure.holder = treasure.holder == shown_ ? kNoHolder : static_cast<std::uint16_t>(shown_);
  form_.Document().Treasure(t).SetHolder(treasure.holder);
  // Selects the rows again from the holders, replacing whatever selection the click itself made.
  SelectShownTreasures();
}

void OfficersPage::ListBoxWJLoyaltyClick() {
  const int force = ListBoxWJLoyalty.ItemIndex();
  if (!CanEdit() || force < 0 || force >= kForceCount) return;
  SeWJLoyalty.SetEnabled(true);
  SeWJLoyalty.SetValue(Shown().loyalty[force]);
}

// The order matters: FormatLoyaltyLine reads the table, so the new value must be there first. The
// officer's main line does not show loyalty and is left alone.
void OfficersPage::SeWJLoyaltyChange() {
  const int force = ListBoxWJLoyalty.ItemIndex();
  int value = 0;
  if (force < 0 || force >= kForceCount || !FocusedSpinValue(SeWJLoyalty, CanEdit(), value)) return;
  Shown().loyalty[force] = static_cast<std::uint8_t>(value);
  CopyShownToRow(false);
  ShownRecord().SetLoyalty(force, static_cast<std::uint8_t>(value));
  FormatLoyaltyLine(force);
}

// Clicking a force in the loyalty list enables the box again.
void OfficersPage::SeWJLoyaltyExit() {
  SeWJLoyalty.SetEnabled(false);
}

// Gives every force the value now in the loyalty box. It reads the box directly, without a focus
// test, as the action comes from a button and the box may already be disabled by its exit handler.
void OfficersPage::SpdbtnWJqtxgClick() {
  if (!CanEdit()) return;
  const int value = SeWJLoyalty.Value();
  for (int f = 0; f < kForceCount; ++f) {
    Shown().loyalty[f] = static_cast<std::uint8_t>(value);
    CopyShownToRow(false);
    ShownRecord().SetLoyalty(f, static_cast<std::uint8_t>(value));
    FormatLoyaltyLine(f);
  }
}

}  // namespace scenwright
