/*
 * Edits one title at a time: a click on a list row works out currentTitle_ and loads that entry,
 * and later changes go straight into the same entry of the document. currentTitle_ is the title
 * number plus one, with 0 for none, and the handlers that write test it first, so zeroing it cuts
 * the editors off from the document. abilities_ keeps the entry's ability byte between clicks, and
 * the four check boxes change it one bit at a time.
 */
#include "scenario/pages/titles/TitlesPage.h"

#include <string>

#include "common/Format.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/titles/TitlesTexts.h"

namespace scenwright {
namespace {

// Ten-day periods in a year.
constexpr int kPeriodsPerYear = 36;

}  // namespace

TitlesPage::TitlesPage(TForm1& form, s9::ui::TabSheet& sheet)
    : ListBoxGW(&sheet, "ListBoxGW"),
      GroupBoxGW1(&sheet, "GroupBoxGW1"),
      Label20(&GroupBoxGW1, "Label20"),
      Label16(&GroupBoxGW1, "Label16"),
      Label17(&GroupBoxGW1, "Label17"),
      ComboBoxGW(&GroupBoxGW1, "ComboBoxGW"),
      SpinEditGWDB(&GroupBoxGW1, "SpinEditGWDB"),
      SpinEditGWFL(&GroupBoxGW1, "SpinEditGWFL"),
      GroupBoxGW2(&sheet, "GroupBoxGW2"),
      PanelGW(&GroupBoxGW2, "PanelGW", s9::ui::Kind::Panel),
      ChBGWT(&PanelGW, "ChBGWT"),
      ChBGWW(&PanelGW, "ChBGWW"),
      ChBGWZ(&PanelGW, "ChBGWZ"),
      ChBGWH(&PanelGW, "ChBGWH"),
      Label18(&GroupBoxGW2, "Label18"),
      SpinEditGWNL(&GroupBoxGW2, "SpinEditGWNL"),
      SpdBtnGWRel(&sheet, "SpdBtnGWRel"),
      SpdBtnGWSav(&sheet, "SpdBtnGWSav"),
      form_(form) {
  layout::ApplyControlLayout(sheet, layout::TitlesControls());
  layout::ApplySpinLayout(sheet, layout::TitlesSpins());
  ListBoxGW.SetItems(TitleListLines());
  ComboBoxGW.SetItems({layout::kTitleClasses.begin(), layout::kTitleClasses.end()});

  ListBoxGW.OnClick = [this] { ListBoxGWClick(); };
  SpinEditGWDB.OnChange = [this] { SpinEditGWDBChange(); };
  SpinEditGWFL.OnChange = [this] { SpinEditGWFLChange(); };
  SpinEditGWNL.OnChange = [this] { SpinEditGWNLChange(); };
  ComboBoxGW.OnChange = [this] { ComboBoxGWChange(); };
  ChBGWT.OnClick = [this] { ChBGWTClick(); };
  ChBGWW.OnClick = [this] { ChBGWWClick(); };
  ChBGWZ.OnClick = [this] { ChBGWZClick(); };
  ChBGWH.OnClick = [this] { ChBGWHClick(); };
  SpdBtnGWSav.OnClick = [this] { SpdBtnGWSavClick(); };
  SpdBtnGWRel.OnClick = [this] { SpdBtnGWRelClick(); };

  ListBoxGW.SetEnabled(false);
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &GroupBoxGW1, &GroupBoxGW2, &SpinEditGWDB, &SpinEditGWFL, &SpinEditGWNL, &ComboBoxGW,
           &ChBGWT, &ChBGWW, &ChBGWZ, &ChBGWH, &Label16, &Label17, &Label18, &Label20, &SpdBtnGWRel,
           &SpdBtnGWSav})
    control->SetEnabled(false);
}

// No title is picked yet, so the boxes are blank and not a number that could pass for a stored
// one.
void TitlesPage::Create() {
  SpinEditGWDB.SetText("");
  SpinEditGWFL.SetText("");
  SpinEditGWNL.SetText("");
}

void TitlesPage::ClearForOpen() {
  ClearTitleEditor();
}

// Only the list comes on here; the editors follow with the first click on a title row.
void TitlesPage::EnableAfterOpen() {
  ListBoxGW.SetEnabled(true);
}

// The current title is dropped, so old values do not stay on show and the next click reads the
// reloaded entry.
void TitlesPage::ResetAfterReload() {
  ClearTitleEditor();
  ListBoxGW.SetEnabled(true);
}

void TitlesPage::DisableAll() {
  ClearTitleEditor();
  ListBoxGW.SetEnabled(false);
}

// Call only while currentTitle_ is above 0: the document counts titles from 0, so "none" would
// become index -1.
ScenTitle TitlesPage::CurrentTitle() {
  return form_.Document().Title(currentTitle_ - 1);
}

void TitlesPage::ListBoxGWClick() {
  if (!form_.Document().Usable()) return;
  const int n = ListBoxGW.ItemIndex();
  // Covers a missing selection, the empty row 0 and the separators on every fifth row.
  if (n < 0 || n % 5 == 0) {
    ClearTitleEditor();
    return;
  }
  // Takes off the separators passed on the way: row 4 gives 4, row 6 gives 6 - 1 = 5, and row 94
  // gives 94 - 18 = 76, the last title. It is set before the editors are loaded, so a handler that
  // runs meanwhile already sees the new title.
  currentTitle_ = n - n / 5;
  EnableTitleEditor();
  const ScenTitle entry = CurrentTitle();
  SpinEditGWDB.SetValue(entry.Troops());
  SpinEditGWFL.SetValue(entry.Salary());
  // Kept in a member because the check box handlers later work out the new byte from it.
  abilities_ = entry.Abilities();
  SpinEditGWNL.SetValue(entry.Bonus());
  ComboBoxGW.SetItemIndex(entry.Class());
  // A byte beyond the four bits leaves the boxes as they were.
  if (abilities_ <= 15) {
    // Each box shows one bit: a value of 5 checks ChBGWT (1) and ChBGWZ (4) and unchecks the other
    // two.
    ChBGWT.SetChecked(abilities_ & 1);
    ChBGWW.SetChecked(abilities_ & 2);
    ChBGWZ.SetChecked(abilities_ & 4);
    ChBGWH.SetChecked(abilities_ & 8);
  }
}

void TitlesPage::SpinEditGWDBChange() {
  int value = 0;
  // An emptied box is set to 0, which shows the minimum 1; that change
  // then stores 1.
  if (!FocusedSpinValue(SpinEditGWDB, currentTitle_ != 0, value)) return;
  CurrentTitle().SetTroops(value);
}

void TitlesPage::SpinEditGWFLChange() {
  // Stands before the focus test, so the status line also follows changes the user did not type. A
  // salary of 100 per period shows as 3600 per year; an empty box clears the line.
  if (SpinEditGWFL.Text().empty())
    form_.StaBar.SetText("");
  else
    form_.StaBar.SetText(s9::Format(kYearlySalaryFormat, SpinEditGWFL.Value() * kPeriodsPerYear));
  int value = 0;
  // From here on only a change made in the focused box, with a title current, reaches the
  // document.
  if (!FocusedSpinValue(SpinEditGWFL, currentTitle_ != 0, value)) return;
  CurrentTitle().SetSalary(value);
}

void TitlesPage::SpinEditGWNLChange() {
  int value = 0;
  if (!FocusedSpinValue(SpinEditGWNL, currentTitle_ != 0, value)) return;
  CurrentTitle().SetBonus(value);
}

void TitlesPage::ComboBoxGWChange() {
  // Clearing the editor selects -1, which is no class and must not be stored.
  if (currentTitle_ == 0 || ComboBoxGW.ItemIndex() < 0) return;
  CurrentTitle().SetClass(ComboBoxGW.ItemIndex());
}

// The bit argument is the box's share of the ability byte. With abilities_ at 5, checking the box
// for 8 stores 13, and unchecking the box for 4 stores 1.
void TitlesPage::AbilityBoxClick(s9::ui::CheckBox& box, int bit) {
  // Keeps the SetChecked calls made while loading or clearing from counting as clicks when the
  // focus is elsewhere.
  if (!box.Focused() || currentTitle_ == 0) return;
  abilities_ = static_cast<std::uint8_t>(box.Checked() ? abilities_ + bit : abilities_ - bit);
  CurrentTitle().SetAbilities(abilities_);
}

// The bits passed by these four handlers must match the masks in ListBoxGWClick, or a click would
// change a different ability from the one shown.
void TitlesPage::ChBGWTClick() {
  AbilityBoxClick(ChBGWT, 1);
}
void TitlesPage::ChBGWWClick() {
  AbilityBoxClick(ChBGWW, 2);
}
void TitlesPage::ChBGWZClick() {
  AbilityBoxClick(ChBGWZ, 4);
}
void TitlesPage::ChBGWHClick() {
  AbilityBoxClick(ChBGWH, 8);
}

void TitlesPage::SpdBtnGWSavClick() {
  form_.SavePageDocument(false);
}

void TitlesPage::SpdBtnGWRelClick() {
  form_.ReloadDocument();
}

// No editor depends on which title is picked, so the whole set goes on together.
void TitlesPage::EnableTitleEditor() {
  for (s9::ui::Control* control : std::initializer_list<s9::ui::Control*>{
           &ListBoxGW, &GroupBoxGW1, &GroupBoxGW2, &SpinEditGWDB, &SpinEditGWFL, &SpinEditGWNL,
           &ComboBoxGW, &ChBGWT, &ChBGWW, &ChBGWZ, &ChBGWH, &Label16, &Label17, &Label18, &Label20,
           &SpdBtnGWRel, &SpdBtnGWSav})
    control->SetEnabled(true);
}

// No title is current afterwards, so emptying or unchecking an editor that
// still has the focus (a reload pressed while editing) writes nothing.
void TitlesPage::ClearTitleEditor() {
  // Comes first, because the handlers of the editors emptied below test it.
  currentTitle_ = 0;
  for (s9::ui::SpinEdit* spin : {&SpinEditGWDB, &SpinEditGWFL, &SpinEditGWNL}) {
    spin->SetText("");
    spin->SetEnabled(false);
  }
  // ListBoxGW is not touched in this method: a click on a separator also clears the editor, and
  // the other rows must stay clickable. DisableAll turns the list off itself.
  for (s9::ui::Label* label : {&Label16, &Label17, &Label18, &Label20}) label->SetEnabled(false);
  ComboBoxGW.SetEnabled(false);
  ComboBoxGW.SetItemIndex(-1);
  for (s9::ui::CheckBox* box : {&ChBGWT, &ChBGWW, &ChBGWZ, &ChBGWH}) {
    box->SetChecked(false);
    box->SetEnabled(false);
  }
  SpdBtnGWRel.SetEnabled(false);
  SpdBtnGWSav.SetEnabled(false);
  // Cleared after the salary box has been emptied, since that box's change handler writes to the
  // status line too.
  form_.StaBar.SetText("");
}

}  // namespace scenwright
