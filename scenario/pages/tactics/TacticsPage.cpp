/*
 * Edits one tactic at a time: a click on a list row sets currentTactic_, and the editors then load
 * from and write to that entry of the document. currentTactic_ holds the tactic number plus one,
 * with 0 for none, and the change handlers refuse to write while it is 0. Experience and power
 * apply only to some tactics; HasExperience and HasPower decide both which editors are enabled and
 * which changes are stored.
 */
#include "scenario/pages/tactics/TacticsPage.h"

#include <string>

#include "scenario/document/SanitizeNumber.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/tactics/TacticsLayout.h"

namespace scenwright {
namespace {

// Tactic numbers counted from 0: experience applies to 0..30, power to 0..11 and again from 31 on.
constexpr int kLastWithExperience = 30;
constexpr int kLastDirectPower = 11;
constexpr int kFirstVolley = 31;

}  // namespace

TacticsPage::TacticsPage(TForm1& form, s9::ui::TabSheet& sheet)
    : ListBoxBF(&sheet, "ListBoxBF"),
      GroupBoxBF1(&sheet, "GroupBoxBF1"),
      Label9(&GroupBoxBF1, "Label9"),
      Label10(&GroupBoxBF1, "Label10"),
      Label11(&GroupBoxBF1, "Label11"),
      ComboBoxBF(&GroupBoxBF1, "ComboBoxBF"),
      MaskEditBF(&GroupBoxBF1, "MaskEditBF"),
      SpinEditBF(&GroupBoxBF1, "SpinEditBF"),
      SpdBtnBFSav(&GroupBoxBF1, "SpdBtnBFSav"),
      SpdBtnBFRel(&GroupBoxBF1, "SpdBtnBFRel"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::TacticsControls());
  layout::ApplySpinLayout(sheet, layout::TacticsSpins());
  std::vector<std::string> lines;
  for (const layout::TacticLine& line : layout::kTacticLines) lines.emplace_back(line.text);
  ListBoxBF.SetItems(std::move(lines));
  ComboBoxBF.SetItems({layout::kTacticCategories.begin(), layout::kTacticCategories.end()});
  MaskEditBF.SetMaxLength(layout::kExperienceDigits);

  ListBoxBF.OnClick = [this] { ListBoxBFClick(); };
  ComboBoxBF.OnChange = [this] { ComboBoxBFChange(); };
  MaskEditBF.OnChange = [this] { MaskEditBFChange(); };
  SpinEditBF.OnChange = [this] { SpinEditBFChange(); };
  SpdBtnBFSav.OnClick = [this] { SpdBtnBFSavClick(); };
  SpdBtnBFRel.OnClick = [this] { SpdBtnBFRelClick(); };

  // MaskEditBF and SpinEditBF are not in the loop below; a list click settles their state for each
  // tactic.
  ListBoxBF.SetEnabled(false);
  GroupBoxBF1.SetEnabled(false);
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &Label9, &Label10, &Label11, &ComboBoxBF, &SpdBtnBFSav, &SpdBtnBFRel})
    control->SetEnabled(false);
}

void TacticsPage::Create() {
  SpinEditBF.SetText("");
}

void TacticsPage::ClearForOpen() {
  ClearTacticEditor();
}

void TacticsPage::EnableAfterOpen() {
  ListBoxBF.SetEnabled(true);
}

// Dropping the current tactic means the user has to click a row again, which then reads the
// reloaded values.
void TacticsPage::ResetAfterReload() {
  ClearTacticEditor();
  ListBoxBF.SetEnabled(true);
}

void TacticsPage::DisableAll() {
  ClearTacticEditor();
  ListBoxBF.SetEnabled(false);
}

// Callers must rule out 0 first, or the index passed to the document would be -1.
ScenTactic TacticsPage::CurrentTactic() {
  return form_.Document().Tactic(currentTactic_ - 1);
}

bool TacticsPage::HasExperience() const {
  return currentTactic_ != 0 && currentTactic_ - 1 <= kLastWithExperience;
}

// With currentTactic_ at 13, k is 12 and fails both range tests; at 32, k is 31 and passes. The
// test for 0 is needed because k would then be -1, which is below kLastDirectPower.
bool TacticsPage::HasPower() const {
  int k = currentTactic_ - 1;
  return currentTactic_ != 0 && (k <= kLastDirectPower || k >= kFirstVolley);
}

void TacticsPage::ListBoxBFClick() {
  if (!form_.Document().Usable()) return;
  int n = ListBoxBF.ItemIndex();
  // Separators hold -1, so adding 1 gives 0, the same "none" as a missing selection. Row 5 holds
  // tactic 3 and gives 4.
  currentTactic_ = n >= 0 && n < layout::kTacticLineCount ? layout::kTacticLines[n].tactic + 1 : 0;
  if (currentTactic_ == 0) {
    ClearTacticEditor();
    return;
  }
  // Has to come before the steps below, since it turns on Label10 and Label11, which are then set
  // again to suit the tactic.
  EnableTacticEditor();
  const ScenTactic entry = CurrentTactic();
  ComboBoxBF.SetItemIndex(entry.Category());

  // An empty box marks a tactic without experience, where a 0 would look like a stored value.
  const bool experience = HasExperience();
  MaskEditBF.SetText(experience ? std::to_string(entry.Experience()) : "");
  MaskEditBF.SetEnabled(experience);
  Label10.SetEnabled(experience);

  const bool power = HasPower();
  SpinEditBF.SetEnabled(power);
  Label11.SetEnabled(power);
  if (power)
    SpinEditBF.SetValue(entry.Power());
  else
    SpinEditBF.SetText("");
}

void TacticsPage::ComboBoxBFChange() {
  // There is no focus test here; the index -1 that ClearTacticEditor sets is turned away instead.
  if (currentTactic_ == 0 || ComboBoxBF.ItemIndex() < 0) return;
  CurrentTactic().SetCategory(ComboBoxBF.ItemIndex());
}

void TacticsPage::MaskEditBFChange() {
  if (!MaskEditBF.Focused() || !HasExperience()) return;
  // The box takes at most four characters, which keeps the stored number at or below 9999.
  CurrentTactic().SetExperience(std::stoul(SanitizeNumber(MaskEditBF.Text())));
}

void TacticsPage::SpinEditBFChange() {
  int value = 0;
  // HasPower() is passed as the condition for writing, so a tactic without power gets nothing
  // stored.
  if (!FocusedSpinValue(SpinEditBF, HasPower(), value)) return;
  CurrentTactic().SetPower(value);
}

void TacticsPage::SpdBtnBFSavClick() {
  form_.SavePageDocument(false);
}

void TacticsPage::SpdBtnBFRelClick() {
  form_.ReloadDocument();
}

void TacticsPage::EnableTacticEditor() {
  for (s9::ui::Control* control :
       std::initializer_list<s9::ui::Control*>{&ComboBoxBF, &ListBoxBF, &GroupBoxBF1, &SpdBtnBFSav,
                                               &SpdBtnBFRel, &Label9, &Label10, &Label11})
    control->SetEnabled(true);
}

// No tactic is current afterwards, so emptying an editor that still has the
// focus (a reload pressed while typing) writes nothing.
void TacticsPage::ClearTacticEditor() {
  // Must be zeroed before the editors are emptied, because their handlers test it.
  currentTactic_ = 0;
  // The list is left enabled: a click on a separator ends up here, and the user must still be able
  // to pick another row.
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &ComboBoxBF, &GroupBoxBF1, &SpdBtnBFSav, &SpdBtnBFRel, &Label9, &Label10, &Label11})
    control->SetEnabled(false);
  ComboBoxBF.SetItemIndex(-1);
  MaskEditBF.SetText("");
  SpinEditBF.SetText("");
  form_.StaBar.SetText("");
}

}  // namespace scenwright
