/*
 * Keeps an officer list and a detail view of the focused officer in step with the loaded save.
 * Loading a document runs Fill, which rebuilds the list and combo entries and then calls Show for
 * row 0; later list notifications reach Show through OfficerListNotify. Show stores the row and
 * the officer number in shownRow_ and officer_, which ShowRecord and ShowLoyalty then read, so
 * both must be set first. The constructor ties the controls to their handlers and leaves the
 * sliders and edit buttons disabled until an officer is shown.
 */
#include "save/pages/officers/OfficersPage.h"

#include <iterator>
#include <string>
#include <vector>

#include "common/Format.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Image.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficerRow.h"
#include "save/pages/officers/OfficersLayout.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/pages/officers/TrainingViewer.h"
#include "save/pages/officers/WoundText.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/Portraits.h"
#include "save/shell/TrackBars.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

constexpr int kNoTitle = 255;
// Titles from 76 on have no name and show as "无".
constexpr int kTitleCount = 76;

// SelectedRowCount(list) >= 2, stopping at the second: every selection
// notice asks, and the list has some 850 rows.
bool SeveralSelected(const s9::ui::ListView& list) {
  int selected = 0;
  for (const s9::ui::ListViewItem& item : list.Items())
    if ((item.state & s9::ui::kStateSelected) && ++selected == 2) return true;
  return false;
}

}  // namespace

OfficersPage::OfficersPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, OfficersItems()),
      controls_(items_) {
  const OfficersControls& c = controls_;
  for (s9::ui::Edit* edit : c.digitEdits.All()) edit->SetDigitsOnly(true);
  controls_.lifespan.SetHint(kLifespanHint);
  controls_.portrait.SetList(&context_.portraits);

  const s9::ui::Rect client = Bounds();
  if (client.width == 0 || client.height == 0) ReportWindowsError(context_.services, "Code2", 0);
  wound_ = CreateNibbleTrackBar(*this, "wound", DialogUnitsToPixelsX(kWoundSliderX),
                                DialogUnitsToPixelsY(kWoundSliderY), kWoundSliderWidth,
                                kWoundSliderHeight);
  loyalty_ = CreateByteTrackBar(*this, "loyalty", DialogUnitsToPixelsX(kLoyaltySliderX),
                                DialogUnitsToPixelsY(kLoyaltySliderY), kLoyaltySliderWidth,
                                kLoyaltySliderHeight);
  // Both sliders start at 0 and disabled, since their scroll handlers write to an officer and none
  // is shown yet; ShowLoyalty enables them.
  for (s9::ui::TrackBar* slider : {wound_.get(), loyalty_.get()}) {
    SetTrackBarPos(*slider, 0);
    slider->SetEnabled(false);
  }
  for (s9::ui::Label* text : {&c.wound, &c.loyalty}) {
    SetControlText(*text, kChooseOfficerText);
    text->SetEnabled(false);
  }
  for (s9::ui::Button* button : {&c.allTactics, &c.allMaximum, &c.confirm, &c.multiEdit})
    button->SetEnabled(false);

  s9::ui::ListView& list = controls_.officers;
  list.SetSingleSelection(false);
  list.SetFullRowSelect(true);
  AddListColumns(list, OfficerColumns());

  // The handlers go in after the starting texts and slider positions, so that setup cannot call
  // them. Each lambda holds this, so the page must stay at its address while the controls can
  // still fire.
  list.OnNotify = [this](const s9::ui::ListViewNotification& n) { OfficerListNotify(n); };
  controls_.loyalties.OnClick = [this] { LoyaltyListSelect(); };
  wound_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    WoundScroll(code, position);
  };
  loyalty_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    LoyaltyScroll(code, position);
  };
  controls_.confirm.OnClick = [this] { ConfirmClick(); };
  controls_.allMaximum.OnClick = [this] { AllMaximumClick(); };
  controls_.allTactics.OnClick = [this] { AllTacticsClick(); };
  controls_.selectAll.OnClick = [this] { SelectAllClick(); };
  controls_.multiEdit.OnClick = [this] { MultiEditClick(); };
  controls_.portraitDown.OnClick = [this] { PortraitStepClick(-1); };
  controls_.portraitUp.OnClick = [this] { PortraitStepClick(1); };
  controls_.portraitGo.OnClick = [this] { PortraitGoClick(); };
  controls_.widen.OnClick = [this] { WidenClick(); };
}

void OfficersPage::OnDocumentLoaded() {
  Fill();
}

// Rebuilds the whole page from the document. The combos are emptied first because their entries
// are appended below, and a second load would otherwise leave them doubled.
void OfficersPage::Fill() {
  s9::ui::ListView& list = controls_.officers;
  ClearList(list);
  ListClear(controls_.loyalties);
  for (s9::ui::ComboBox* combo : controls_.combos.All()) ComboClear(*combo);
  for (s9::ui::Edit* edit : controls_.edits.All()) SetControlText(*edit, "");
  SetControlText(controls_.name, kNoOfficerChosenText);
  FillFixedEntries();

  const SaveDocument& document = context_.document;
  s9::ui::ComboBox& parents = controls_.parent;
  s9::ui::ComboBox& families = controls_.family;
  const std::vector<std::string>& names = context_.officerNames;
  // Maps a list row to an officer number. The two drift apart once a slot is skipped: if officers
  // 0 to 9 are listed, 10 is skipped and 11 is listed, then shown[10] is 11. An empty slot below
  // both limits is still listed.
  std::vector<int> shown;
  for (int n = 0; n < document.OfficerCount(); ++n) {
    const bool empty = document.Officer(n).IsEmptySlot();
    // An empty new-officer slot is skipped; the first empty soldier slot
    // ends the list.
    if (n >= kFirstSoldier && empty) break;
    if (n >= kFirstNewOfficer && empty) continue;
    shown.push_back(n);
  }
  // Each line goes in whole, into the storage the last fill left.
  lines_.Update(document, context_.activeForces, names);
  list.RewriteItems(static_cast<int>(shown.size()), [&](int row, s9::ui::ListViewItem& item) {
    lines_.Write(document, context_.activeForces, shown[row], names, item.cells);
    item.image = row;
    item.data = shown[row];
  });
  const int row = list.Count();
  // Pairs shown[r] with the name in row r, so it has to run while the rows still stand in the
  // order just written, before any sort.
  for (int r = 0; r < row; ++r) {
    const std::string& name = list.CellText(r, 0);
    ComboAddEntry(parents, parents.Count(), shown[r], name);
    ComboAddEntry(families, families.Count(), shown[r], name);
  }
  ComboAddEntry(parents, parents.Count(), kNoOfficer, kNoneText);
  ComboAddEntry(families, families.Count(), kNoOfficer, kClanHeadText);
  rowCount_ = row;

  // Without this reset, Show could find row 0 equal to the shownRow_ of the previous document and
  // return, leaving the emptied controls blank. With no rows the page stays at officer_ -1.
  officer_ = -1;
  shownRow_ = -1;
  if (rowCount_ == 0) return;
  SelectRow(list, 0);
  FocusRow(list, 0);
  Show();
}

// Each table entry's data is its index, the stored value ShowRecord looks up. The place combo
// differs: ShowRecord selects it by the position PlaceOf gives, so its cities, districts and three
// closing entries must be added in just this order, to an empty combo.
void OfficersPage::FillFixedEntries() {
  const auto addAll = [](s9::ui::ComboBox& combo, const NameTable& table) {
    for (std::size_t i = 0; i < table.Count(); ++i)
      ComboAddEntry(combo, combo.Count(), static_cast<int>(i), table.Names()[i]);
  };
  addAll(controls_.personality, PersonalityNameTable());
  addAll(controls_.status, StatusNameTable());
  addAll(controls_.title, TitleNameTable());
  ComboAddEntry(controls_.title, controls_.title.Count(), kNoTitle, kNoneText);
  s9::ui::ComboBox& places = controls_.place;
  for (int i = 0; i < kPlaceCityCount; ++i)
    ComboAddEntry(places, places.Count(), i, std::string(CityNameTable().Name(i)));
  for (int i = 0; i < kNamedDistrictCount; ++i)
    ComboAddEntry(places, places.Count(), kPlaceCityCount + i,
                  std::string(DistrictNameTable().Name(i)));
  ComboAddEntry(places, places.Count(), kPlaceEntryMoving, kPlaceMovingText);
  ComboAddEntry(places, places.Count(), kPlaceEntryInUnit, kPlaceInUnitText);
  ComboAddEntry(places, places.Count(), kPlaceEntryUnknown, kUnknownText);
}

// Reads the document as it stands, so the officer's new values must be written before the call.
// The whole line is built, but column 0, the name, is left untouched.
void OfficersPage::SetRowCells(int row, int officer) {
  s9::ui::ListView& list = controls_.officers;
  OfficerCells cells = OfficerRowCells(context_.document, context_.activeForces, officer);
  for (int column = 1; column < kOfficerColumnCount; ++column)
    SetListCell(list, row, std::move(cells[column]), column);
}

void OfficersPage::OfficerListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(controls_.officers, notification, sort_, OfficerColumnIsNumeric))
    Show();
}

void OfficersPage::Show() {
  s9::ui::ListView& list = controls_.officers;
  // Several officers at once: the options dialog decides what a confirm writes.
  const bool several = SeveralSelected(list);
  // Done before the early return below, because adding a second row to the selection can leave the
  // focused row as it was. With two or more selected, the governed controls are locked and the
  // multi-edit button opens; back at one, the reverse.
  controls_.governed.SetEnabled(!several);
  controls_.multiEdit.SetEnabled(several);

  const int row = NextFocusedRow(list, -1);
  // A repeat notice for the same row must stop here: going on would reload the record over values
  // typed but not yet confirmed.
  if (row < 0 || row == shownRow_) return;
  shownRow_ = row;
  officer_ = static_cast<int>(ListRowData(list, row));
  ShowRecord();
  ShowLoyalty();
  for (s9::ui::Button* button : {&controls_.allTactics, &controls_.allMaximum, &controls_.confirm})
    button->SetEnabled(true);
}

void OfficersPage::ShowRecord() {
  const SaveDocument& document = context_.document;
  const ConstSaveOfficer record = document.Officer(officer_);
  DrawPortrait(record.Portrait());
  SetControlText(controls_.name, GetFirstCellText(controls_.officers, shownRow_));
  SetControlText(controls_.sex, *s9::NameOfValue(fields::officer::kSex, record.Female() ? 1 : 0));
  SetControlText(controls_.wound, WoundText(record.Wound()));

  SetNumberText(controls_.portraitNumber, record.Portrait());
  SetNumberText(controls_.war, record.War());
  SetNumberText(controls_.intelligence, record.Intelligence());
  SetNumberText(controls_.politics, record.Politics());
  SetNumberText(controls_.leadership, record.Leadership());
  SetNumberText(controls_.compatibility, record.Compatibility());
  SetNumberText(controls_.lifespan, record.Lifespan());
  SetNumberText(controls_.reason, record.Reason());
  SetNumberText(controls_.ambition, record.Ambition());
  // Years are held as an offset from kYearBase, so a stored 20 shows as kYearBase + 20.
  SetNumberText(controls_.birthYear, record.BirthYear() + kYearBase);
  SetNumberText(controls_.serviceYear, record.ServiceYear() + kYearBase);
  for (int k = 0; k < kExperienceEditCount; ++k)
    SetNumberText(controls_.experience[k], record.Experience(k));
  for (int k = 0; k < kTacticFlagCount; ++k) controls_.tactics[k].SetChecked(record.Tactic(k));

  // A stored value no entry carries leaves its combo without a selection.
  ComboSelect(controls_.parent, ComboFindData(controls_.parent, record.Parent()));
  ComboSelect(controls_.family, ComboFindData(controls_.family, record.Family()));
  ComboSelect(controls_.personality, ComboFindData(controls_.personality, record.Personality()));
  ComboSelect(controls_.status, ComboFindData(controls_.status, record.Status()));
  // Titles 0 to 75 are looked up as stored; 76 and above, 255 included, all go to the kNoTitle
  // entry, so an out-of-range title still selects "无".
  const int title = record.Title() < kTitleCount ? record.Title() : kNoTitle;
  ComboSelect(controls_.title, ComboFindData(controls_.title, title));
  ComboSelect(controls_.place, PlaceOf(document, record.Place()).comboEntry);
}

void OfficersPage::ShowLoyalty() {
  const SaveDocument& document = context_.document;
  const ConstSaveOfficer record = document.Officer(officer_);
  const ActiveForceList& forces = context_.activeForces;
  s9::ui::ListBox& lines = controls_.loyalties;
  ListClear(lines);
  // Lines are appended to an emptied list in the order of Entries(), so a line's position is also
  // its index in forces. That is why the result of IndexOfForce can be handed to both ListSelect
  // and At below.
  for (const ActiveForce& entry : forces.Entries())
    ListAddEntry(lines, lines.Count(), entry.force,
                 s9::Format(kLoyaltyLineFormat, entry.name.c_str(), record.Loyalty(entry.force)));

  // The loyalty that matters is toward the main corps of the force that owns
  // the officer's place.
  const OfficerPlace place = PlaceOf(document, record.Place());
  int corps = -1;
  // corps stays -1 when the place has no owner or the parent number is not below kForceCount; then
  // no line is selected, both loyalty texts are empty and the slider stands at 0. A corps missing
  // from the active list still shows its loyalty number, but with no line and a disabled slider.
  if (place.owner >= 0) {
    const int parent = document.Force(place.owner).ParentForce();
    if (parent < SaveForce::kForceCount) corps = parent;
  }
  const int line = corps >= 0 ? forces.IndexOfForce(corps) : -1;
  ListSelect(lines, line);
  SetControlText(controls_.loyaltyForce, line >= 0 ? forces.At(line).name : std::string());
  SetTrackBarPos(*loyalty_, corps >= 0 ? record.Loyalty(corps) : 0);
  SetControlText(controls_.loyalty,
                 corps >= 0 ? s9::Format("%d", record.Loyalty(corps)) : std::string());
  // The slider writes toward the selected line's force, so it waits for one.
  loyalty_->SetEnabled(line >= 0);
  controls_.loyalty.SetEnabled(true);

  SetTrackBarPos(*wound_, record.Wound());
  wound_->SetEnabled(true);
  controls_.wound.SetEnabled(true);
  SetControlText(controls_.general, record.IsGeneral() ? kGeneralWord : "");
}

void OfficersPage::DrawPortrait(int portrait) {
  controls_.portrait.SetImageIndex(portrait);
}

int OfficersPage::MaxPortrait() const {
  // The faces of the base game, and the expansion's after them.
  const bool extended = context_.document.Variant() == SaveVariant::Extended;
  // The result is the last index, not a count, hence the 1 taken off: with 10 base faces and 5
  // more it would be 9, or 14 for an extended save.
  return kBaseFaceCount - 1 + (extended ? kExpansionFaceCount : 0);
}

void OfficersPage::ShowTrainingViewer() {
  RunTrainingViewer(context_.services, context_.document);
}

}  // namespace savewright
