// The forces page's write-through editors for the shown force's own
// fields: friendship, the numbers, rank, country, alliance and tactics.
// Each writes ForceIndex and the document at once.
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/forces/ForceItems.h"
#include "scenario/pages/forces/ForcesPage.h"

namespace scenwright {
namespace {

constexpr std::uint16_t kNoCountry = 0xFFFF;

}  // namespace

bool ForcesPage::CanEdit() const {
  return shown_ >= 0 && shown_ < kForceCount && form_.Document().Usable();
}

ForceRecord& ForcesPage::Shown() {
  return form_.Tables().ForceIndex[shown_];
}

ScenForce ForcesPage::ShownForce() {
  return form_.Document().Force(shown_);
}

void ForcesPage::ListBoxSLWJClick() {
  const int g = ListBoxSLWJ.ItemIndex();
  if (!CanEdit() || g < 0 || g >= kForceCount) return;
  SpinEditSLYH.SetValue(Shown().friendship[g]);
  SetFriendshipEditorEnabled(true);
}

// The friendship box is usable only while the focus stays between it and
// the diplomacy list.
void ForcesPage::ListBoxSLWJExit(s9::ui::Control* next) {
  if (next != &SpinEditSLYH) SetFriendshipEditorEnabled(false);
}

void ForcesPage::SpinEditSLYHExit(s9::ui::Control* next) {
  if (next != &ListBoxSLWJ) SetFriendshipEditorEnabled(false);
}

void ForcesPage::SetFriendship(int from, int to, int value) {
  form_.Tables().ForceIndex[from].friendship[to] = static_cast<std::uint8_t>(value);
  form_.Document().Force(from).SetFriendship(to, static_cast<std::uint8_t>(value));
}

void ForcesPage::SpinEditSLYHChange() {
  const int g = ListBoxSLWJ.ItemIndex();
  int value = 0;
  if (g < 0 || g >= kForceCount || g == shown_ || !FocusedSpinValue(SpinEditSLYH, CanEdit(), value))
    return;
  // Friendship is kept symmetric: both forces' bytes change together.
  SetFriendship(shown_, g, value);
  SetFriendship(g, shown_, value);
}

void ForcesPage::SpdBtnSLQTTZClick() {
  if (!CanEdit()) return;
  const int value = SpinEditSLYH.Value();
  // The force's own byte toward itself is never touched.
  for (int g = 0; g < kForceCount; ++g) {
    if (g == shown_) continue;
    SetFriendship(shown_, g, value);
    SetFriendship(g, shown_, value);
  }
}

void ForcesPage::SpinEditSLJQChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditSLJQ, CanEdit(), value)) return;
  Shown().gold = value;
  ShownForce().SetGold(value);
}

void ForcesPage::SpinEditSLJLChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditSLJL, CanEdit(), value)) return;
  Shown().food = value;
  ShownForce().SetFood(value);
}

void ForcesPage::SpinEditSLSJXWChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditSLSJXW, CanEdit(), value)) return;
  Shown().eventFame = static_cast<std::uint16_t>(value);
  ShownForce().SetEventFame(static_cast<std::uint16_t>(value));
}

void ForcesPage::SpinEditSLDQXWChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditSLDQXW, CanEdit(), value)) return;
  Shown().currentFame = static_cast<std::uint16_t>(value);
  ShownForce().SetCurrentFame(static_cast<std::uint16_t>(value));
}

void ForcesPage::SpinEditSLJMQXChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditSLJMQX, CanEdit(), value)) return;
  form_.Document().Header().SetAllianceTerm(static_cast<std::uint8_t>(value & 0xFF));
}

void ForcesPage::ComboBoxSLGWChange() {
  const int row = ComboBoxSLGW.ItemIndex();
  if (!CanEdit() || row < 0) return;
  Shown().rank = static_cast<std::uint8_t>(row);
  ShownForce().SetRank(static_cast<std::uint8_t>(row));
}

void ForcesPage::ComboBoxSLGHChange() {
  const int row = ComboBoxSLGH.ItemIndex();
  if (!CanEdit() || row < 0) return;
  const std::uint16_t country = row >= kNoCountryRow ? kNoCountry : static_cast<std::uint16_t>(row);
  Shown().country = country;
  ShownForce().SetCountry(country);
}

void ForcesPage::RadioGroupSLJMZTClick() {
  const int item = RadioGroupSLJMZT.ItemIndex();
  if (!CanEdit() || item < 0 || item >= kAllianceChoiceCount) return;
  // Nothing checks that one force alone leads or is targeted; the hint
  // leaves that to the person.
  Shown().alliance = kAllianceValues[item];
  ShownForce().SetAlliance(kAllianceValues[item]);
  FormatDiplomacyList();
}

void ForcesPage::ListBoxSLBFClick() {
  if (!ListBoxSLBF.Focused() || !CanEdit()) return;
  const int k = ListBoxSLBF.ItemIndex();
  if (k >= 0 && k < kTacticFlagCount) tacticFlags_[k] = !tacticFlags_[k];
  SelectTacticRows();
  const std::array<std::uint8_t, 4> bytes = PackTacticFlags(tacticFlags_);
  Shown().tactics = bytes;
  ShownForce().SetTacticBytes(bytes);
}

}  // namespace scenwright
