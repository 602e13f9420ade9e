#include "scenario/pages/buildings/BuildingsPage.h"

#include <string>

#include "common/Format.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/buildings/BuildingsLayout.h"
#include "scenario/pages/buildings/BuildingsTexts.h"

namespace scenwright {
namespace {

// The lines (kind + 1) each field of a building entry applies to.
constexpr int kFirstLineWithCost = 7;
constexpr int kCityLine = 1;
constexpr int kLastLineWithHealing = 10;

}  // namespace

BuildingsPage::BuildingsPage(TForm1& form, s9::ui::TabSheet& sheet)
    : Label15(&sheet, "Label15"),
      ListBoxJZ(&sheet, "ListBoxJZ"),
      GroupBoxJZ(&sheet, "GroupBoxJZ"),
      Label12(&GroupBoxJZ, "Label12"),
      Label13(&GroupBoxJZ, "Label13"),
      Label14(&GroupBoxJZ, "Label14"),
      SpinEditJZFY(&GroupBoxJZ, "SpinEditJZFY"),
      SpinEditJZNJ(&GroupBoxJZ, "SpinEditJZNJ"),
      SpinEditJZHF(&GroupBoxJZ, "SpinEditJZHF"),
      SpdBtnJZSav(&GroupBoxJZ, "SpdBtnJZSav"),
      SpdBtnJZRel(&GroupBoxJZ, "SpdBtnJZRel"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::BuildingsControls());
  layout::ApplySpinLayout(sheet, layout::BuildingsSpins());
  ListBoxJZ.SetItems({layout::kBuildingLines.begin(), layout::kBuildingLines.end()});

  ListBoxJZ.OnClick = [this] { ListBoxJZClick(); };
  SpinEditJZFY.OnChange = [this] { SpinEditJZFYChange(); };
  SpinEditJZNJ.OnChange = [this] { SpinEditJZNJChange(); };
  SpinEditJZHF.OnChange = [this] { SpinEditJZHFChange(); };
  SpdBtnJZSav.OnClick = [this] { SpdBtnJZSavClick(); };
  SpdBtnJZRel.OnClick = [this] { SpdBtnJZRelClick(); };

  // Nothing can be edited before a file is open. EnableAfterOpen then frees the list alone, and
  // the editors wait until a line is chosen.
  ListBoxJZ.SetEnabled(false);
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &GroupBoxJZ, &SpinEditJZFY, &SpinEditJZNJ, &SpinEditJZHF, &Label12, &Label13, &Label14,
           &SpdBtnJZSav, &SpdBtnJZRel})
    control->SetEnabled(false);
}

void BuildingsPage::Create() {
  SpinEditJZFY.SetText("");
  SpinEditJZNJ.SetText("");
  SpinEditJZHF.SetText("");
}

void BuildingsPage::ClearForOpen() {
  ClearBuildingEditor();
}

void BuildingsPage::EnableAfterOpen() {
  ListBoxJZ.SetEnabled(true);
}

// Runs after undo and redo as well as after a reload. The list keeps its selection here, and after
// an undo RestoreViews runs ListBoxJZClick again to refill the editor.
void BuildingsPage::ResetAfterReload() {
  ClearBuildingEditor();
  ListBoxJZ.SetEnabled(true);
}

void BuildingsPage::DisableAll() {
  ClearBuildingEditor();
  ListBoxJZ.SetEnabled(false);
}

ScenBuilding BuildingsPage::CurrentBuilding() {
  return form_.Document().Building(currentLine_ - 1);
}

void BuildingsPage::ListBoxJZClick() {
  if (!form_.Document().Usable()) return;
  const int n = ListBoxJZ.ItemIndex();
  currentLine_ = n > 0 && n < layout::kBuildingLineCount ? n : 0;
  if (currentLine_ == 0) {
    ClearBuildingEditor();
    return;
  }
  EnableBuildingEditor();
  const ScenBuilding entry = CurrentBuilding();
  SpinEditJZFY.SetValue(entry.Cost());
  SpinEditJZNJ.SetValue(entry.Durability());
  SpinEditJZHF.SetValue(entry.Healing());
  if (n < kFirstLineWithCost) {
    SpinEditJZFY.SetText("");
    SpinEditJZFY.SetEnabled(false);
    Label12.SetEnabled(false);
  }
  if (n > kLastLineWithHealing) {
    SpinEditJZHF.SetText("");
    SpinEditJZHF.SetEnabled(false);
    Label14.SetEnabled(false);
  }
  if (n == kCityLine) {
    SpinEditJZNJ.SetText("");
    SpinEditJZNJ.SetEnabled(false);
    Label13.SetEnabled(false);
  }
}

void BuildingsPage::SpinEditJZFYChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditJZFY, currentLine_ != 0, value)) return;
  // Repeats the limit from ListBoxJZClick, so a change on a kind without a cost leaves its stored
  // bytes alone.
  if (currentLine_ >= kFirstLineWithCost) CurrentBuilding().SetCost(value);
}

void BuildingsPage::SpinEditJZNJChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditJZNJ, currentLine_ != 0, value)) return;
  if (currentLine_ != kCityLine) CurrentBuilding().SetDurability(value);
}

// The status line is updated before the focus check, so it also follows values that a list click
// fills in. A value of 3 shows 600 and 1800; an empty box clears the text.
void BuildingsPage::SpinEditJZHFChange() {
  if (SpinEditJZHF.Text().empty()) {
    form_.StaBar.SetText("");
  } else {
    const int value = SpinEditJZHF.Value();
    form_.StaBar.SetText(s9::Format(kHealingFormat, value * 200, value * 600));
  }
  int value = 0;
  if (!FocusedSpinValue(SpinEditJZHF, currentLine_ != 0, value)) return;
  if (currentLine_ <= kLastLineWithHealing) CurrentBuilding().SetHealing(value);
}

// The edits are already in the document, so this writes the whole file. False skips the city owner
// sync, which building data does not affect.
void BuildingsPage::SpdBtnJZSavClick() {
  form_.SavePageDocument(false);
}

void BuildingsPage::SpdBtnJZRelClick() {
  form_.ReloadDocument();
}

void BuildingsPage::EnableBuildingEditor() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &ListBoxJZ, &GroupBoxJZ, &SpinEditJZFY, &SpinEditJZNJ, &SpinEditJZHF, &Label12, &Label13,
           &Label14, &SpdBtnJZSav, &SpdBtnJZRel})
    control->SetEnabled(true);
}

// No line is current afterwards, so emptying an editor that still has the
// focus (a reload pressed while typing) writes nothing.
void BuildingsPage::ClearBuildingEditor() {
  // Has to come before the boxes are emptied. With no current line FocusedSpinValue returns before
  // its own SetValue(0), so a focused box also stays blank instead of showing 0.
  currentLine_ = 0;
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &GroupBoxJZ, &SpinEditJZFY, &SpinEditJZNJ, &SpinEditJZHF, &SpdBtnJZSav, &SpdBtnJZRel,
           &Label12, &Label13, &Label14})
    control->SetEnabled(false);
  SpinEditJZFY.SetText("");
  SpinEditJZNJ.SetText("");
  SpinEditJZHF.SetText("");
  form_.StaBar.SetText("");
}

}  // namespace scenwright
