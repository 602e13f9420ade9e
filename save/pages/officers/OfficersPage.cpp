#include "save/pages/officers/OfficersPage.h"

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

constexpr int kDigitEdits[] = {
    kWarEdit,      kReasonEdit,     kIntelligenceEdit, kPoliticsEdit,    kAmbitionEdit,
    kPortraitEdit, kLeadershipEdit, kBirthYearEdit,    kServiceYearEdit, kCompatibilityEdit,
};

}  // namespace

OfficersPage::OfficersPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, OfficersItems()),
      officers_(items_.Get<s9::ui::ListView>(kOfficerList)),
      loyalties_(items_.Get<s9::ui::ListBox>(kLoyaltyList)),
      combos_(items_, {kPersonalityCombo, kStatusCombo, kTitleCombo, kPlaceCombo, kFamilyCombo,
                       kOfficerParentCombo}),
      tacticBoxes_(items_, OfficerTacticBoxes()),
      portrait_(items_.Get<s9::ui::ImageBox>(kOfficerPortraitBox)) {
  for (int id : kDigitEdits) items_.Get<s9::ui::Edit>(id).SetDigitsOnly(true);
  items_.Get(kLifespanEdit).SetHint(kLifespanHint);
  Portrait().SetList(&context_.portraits);

  const s9::ui::Rect client = Bounds();
  if (client.width == 0 || client.height == 0) ReportWindowsError(context_.services, "Code2", 0);
  wound_ = CreateNibbleTrackBar(*this, "wound", DialogUnitsToPixelsX(kWoundSliderX),
                                DialogUnitsToPixelsY(kWoundSliderY), kWoundSliderWidth,
                                kWoundSliderHeight);
  loyalty_ = CreateByteTrackBar(*this, "loyalty", DialogUnitsToPixelsX(kLoyaltySliderX),
                                DialogUnitsToPixelsY(kLoyaltySliderY), kLoyaltySliderWidth,
                                kLoyaltySliderHeight);
  for (s9::ui::TrackBar* slider : {wound_.get(), loyalty_.get()}) {
    SetTrackBarPos(*slider, 0);
    slider->SetEnabled(false);
  }
  for (int id : {kWoundText, kLoyaltyText}) {
    SetControlText(items_.Get(id), kChooseOfficerText);
    items_.Get(id).SetEnabled(false);
  }
  for (int id :
       {kOfficerAllTacticsButton, kAllMaximumButton, kOfficerConfirmButton, kMultiEditButton})
    items_.Get(id).SetEnabled(false);

  s9::ui::ListView& list = Officers();
  list.SetSingleSelection(false);
  list.SetFullRowSelect(true);
  AddListColumns(list, OfficerColumns());

  list.OnNotify = [this](const s9::ui::ListViewNotification& n) { OfficerListNotify(n); };
  Loyalties().OnClick = [this] { LoyaltyListSelect(); };
  wound_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    WoundScroll(code, position);
  };
  loyalty_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    LoyaltyScroll(code, position);
  };
  items_.Get(kOfficerConfirmButton).OnClick = [this] { ConfirmClick(); };
  items_.Get(kAllMaximumButton).OnClick = [this] { AllMaximumClick(); };
  items_.Get(kOfficerAllTacticsButton).OnClick = [this] { AllTacticsClick(); };
  items_.Get(kSelectAllButton).OnClick = [this] { SelectAllClick(); };
  items_.Get(kMultiEditButton).OnClick = [this] { MultiEditClick(); };
  items_.Get(kPortraitDownButton).OnClick = [this] { PortraitStepClick(-1); };
  items_.Get(kPortraitUpButton).OnClick = [this] { PortraitStepClick(1); };
  items_.Get(kPortraitGoButton).OnClick = [this] { PortraitGoClick(); };
  items_.Get(kWidenButton).OnClick = [this] { WidenClick(); };
}

void OfficersPage::OnDocumentLoaded() {
  Fill();
}

void OfficersPage::Fill() {
  s9::ui::ListView& list = Officers();
  ClearList(list);
  ListClear(Loyalties());
  for (int id : {kOfficerParentCombo, kFamilyCombo, kPersonalityCombo, kStatusCombo, kTitleCombo,
                 kPlaceCombo})
    ComboClear(Combo(id));
  for (int id :
       {kWarEdit, kReasonEdit, kIntelligenceEdit, kPoliticsEdit, kAmbitionEdit, kPortraitEdit,
        kLeadershipEdit, kBirthYearEdit, kServiceYearEdit, kCompatibilityEdit, kLifespanEdit})
    SetControlText(items_.Get(id), "");
  SetControlText(items_.Get(kNameText), kNoOfficerChosenText);
  FillFixedEntries();

  const SaveDocument& document = context_.document;
  s9::ui::ComboBox& parents = Combo(kOfficerParentCombo);
  s9::ui::ComboBox& families = Combo(kFamilyCombo);
  int row = 0;
  for (int n = 0; n < document.OfficerCount(); ++n) {
    const bool empty = document.Officer(n).IsEmptySlot();
    // An empty new-officer slot is skipped; the first empty soldier slot
    // ends the list.
    if (n >= kFirstSoldier && empty) break;
    if (n >= kFirstNewOfficer && empty) continue;
    SetRowCells(row, n, 0);
    const std::string& name = list.CellText(row, 0);
    ComboAddEntry(parents, parents.Count(), n, name);
    ComboAddEntry(families, families.Count(), n, name);
    ++row;
  }
  ComboAddEntry(parents, parents.Count(), kNoOfficer, kNoneText);
  ComboAddEntry(families, families.Count(), kNoOfficer, kClanHeadText);
  rowCount_ = row;

  officer_ = -1;
  shownRow_ = -1;
  if (rowCount_ == 0) return;
  SelectRow(list, 0);
  FocusRow(list, 0);
  Show();
}

void OfficersPage::FillFixedEntries() {
  const auto addAll = [](s9::ui::ComboBox& combo, const NameTable& table) {
    for (std::size_t i = 0; i < table.Count(); ++i)
      ComboAddEntry(combo, combo.Count(), static_cast<int>(i), table.Names()[i]);
  };
  addAll(Combo(kPersonalityCombo), PersonalityNameTable());
  addAll(Combo(kStatusCombo), StatusNameTable());
  addAll(Combo(kTitleCombo), TitleNameTable());
  ComboAddEntry(Combo(kTitleCombo), Combo(kTitleCombo).Count(), kNoTitle, kNoneText);
  s9::ui::ComboBox& places = Combo(kPlaceCombo);
  for (int i = 0; i < kPlaceCityCount; ++i)
    ComboAddEntry(places, places.Count(), i, std::string(CityNameTable().Name(i)));
  for (int i = 0; i < kNamedDistrictCount; ++i)
    ComboAddEntry(places, places.Count(), kPlaceCityCount + i,
                  std::string(DistrictNameTable().Name(i)));
  ComboAddEntry(places, places.Count(), kPlaceEntryMoving, kPlaceMovingText);
  ComboAddEntry(places, places.Count(), kPlaceEntryInUnit, kPlaceInUnitText);
  ComboAddEntry(places, places.Count(), kPlaceEntryUnknown, kUnknownText);
}

void OfficersPage::SetRowCells(int row, int officer, int firstColumn) {
  s9::ui::ListView& list = Officers();
  OfficerCells cells = OfficerRowCells(context_.document, context_.activeForces, officer);
  if (firstColumn == 0) SetListCell(list, row, std::move(cells[0]), 0, officer);
  for (int column = std::max(firstColumn, 1); column < kOfficerColumnCount; ++column)
    SetListCell(list, row, std::move(cells[column]), column);
}

void OfficersPage::OfficerListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(Officers(), notification, sort_, OfficerColumnIsNumeric)) Show();
}

void OfficersPage::Show() {
  s9::ui::ListView& list = Officers();
  // Several officers at once: the options dialog decides what a confirm writes.
  const bool several = SelectedRowCount(list) >= 2;
  for (const GovernedControl& control : GovernedControls())
    items_.Get(control.id).SetEnabled(!several);
  items_.Get(kMultiEditButton).SetEnabled(several);

  const int row = NextFocusedRow(list, -1);
  if (row < 0 || row == shownRow_) return;
  shownRow_ = row;
  officer_ = static_cast<int>(ListRowData(list, row));
  ShowRecord();
  ShowLoyalty();
  for (int id : {kOfficerAllTacticsButton, kAllMaximumButton, kOfficerConfirmButton})
    items_.Get(id).SetEnabled(true);
}

void OfficersPage::ShowRecord() {
  const SaveDocument& document = context_.document;
  const ConstSaveOfficer record = document.Officer(officer_);
  DrawPortrait(record.Portrait());
  SetControlText(items_.Get(kNameText), GetFirstCellText(Officers(), shownRow_));
  SetControlText(items_.Get(kSexText), record.Female() ? kFemaleWord : kMaleWord);
  SetControlText(items_.Get(kWoundText), WoundText(record.Wound()));

  SetNumberText(items_.Get(kPortraitEdit), record.Portrait());
  SetNumberText(items_.Get(kWarEdit), record.War());
  SetNumberText(items_.Get(kIntelligenceEdit), record.Intelligence());
  SetNumberText(items_.Get(kPoliticsEdit), record.Politics());
  SetNumberText(items_.Get(kLeadershipEdit), record.Leadership());
  SetNumberText(items_.Get(kCompatibilityEdit), record.Compatibility());
  SetNumberText(items_.Get(kLifespanEdit), record.Lifespan());
  SetNumberText(items_.Get(kReasonEdit), record.Reason());
  SetNumberText(items_.Get(kAmbitionEdit), record.Ambition());
  SetNumberText(items_.Get(kBirthYearEdit), record.BirthYear() + kYearBase);
  SetNumberText(items_.Get(kServiceYearEdit), record.ServiceYear() + kYearBase);
  for (int k = 0; k < kExperienceEditCount; ++k)
    SetNumberText(items_.Get(ExperienceEdits()[k]), record.Experience(k));
  for (int k = 0; k < kTacticFlagCount; ++k) TacticBox(k).SetChecked(record.Tactic(k));

  // A stored value no entry carries leaves its combo without a selection.
  ComboSelect(Combo(kOfficerParentCombo),
              ComboFindData(Combo(kOfficerParentCombo), record.Parent()));
  ComboSelect(Combo(kFamilyCombo), ComboFindData(Combo(kFamilyCombo), record.Family()));
  ComboSelect(Combo(kPersonalityCombo),
              ComboFindData(Combo(kPersonalityCombo), record.Personality()));
  ComboSelect(Combo(kStatusCombo), ComboFindData(Combo(kStatusCombo), record.Status()));
  const int title = record.Title() < kTitleCount ? record.Title() : kNoTitle;
  ComboSelect(Combo(kTitleCombo), ComboFindData(Combo(kTitleCombo), title));
  ComboSelect(Combo(kPlaceCombo), PlaceOf(document, record.Place()).comboEntry);
}

void OfficersPage::ShowLoyalty() {
  const SaveDocument& document = context_.document;
  const ConstSaveOfficer record = document.Officer(officer_);
  const ActiveForceList& forces = context_.activeForces;
  s9::ui::ListBox& lines = Loyalties();
  ListClear(lines);
  for (const ActiveForce& entry : forces.Entries())
    ListAddEntry(lines, lines.Count(), entry.force,
                 s9::Format(kLoyaltyLineFormat, entry.name.c_str(), record.Loyalty(entry.force)));

  // The loyalty that matters is toward the main corps of the force that owns
  // the officer's place.
  const OfficerPlace place = PlaceOf(document, record.Place());
  int corps = -1;
  if (place.owner >= 0) {
    const int parent = document.Force(place.owner).ParentForce();
    if (parent < SaveForce::kForceCount) corps = parent;
  }
  const int line = corps >= 0 ? forces.IndexOfForce(corps) : -1;
  ListSelect(lines, line);
  SetControlText(items_.Get(kLoyaltyForceText), line >= 0 ? forces.At(line).name : std::string());
  SetTrackBarPos(*loyalty_, corps >= 0 ? record.Loyalty(corps) : 0);
  SetControlText(items_.Get(kLoyaltyText),
                 corps >= 0 ? s9::Format("%d", record.Loyalty(corps)) : std::string());
  // The slider writes toward the selected line's force, so it waits for one.
  loyalty_->SetEnabled(line >= 0);
  items_.Get(kLoyaltyText).SetEnabled(true);

  SetTrackBarPos(*wound_, record.Wound());
  wound_->SetEnabled(true);
  items_.Get(kWoundText).SetEnabled(true);
  SetControlText(items_.Get(kGeneralText), record.IsGeneral() ? kGeneralWord : "");
}

void OfficersPage::DrawPortrait(int portrait) {
  Portrait().SetImageIndex(portrait);
}

int OfficersPage::MaxPortrait() const {
  // The faces of the base game, and the expansion's after them.
  const bool extended = context_.document.Variant() == SaveVariant::Extended;
  return kBaseFaceCount - 1 + (extended ? kExpansionFaceCount : 0);
}

void OfficersPage::ShowTrainingViewer() {
  RunTrainingViewer(context_.services, context_.document);
}

s9::ui::CheckBox& OfficersPage::TacticBox(int k) const {
  return tacticBoxes_[OfficerTacticBoxes()[k]];
}
bool OfficersPage::Writes(int id) const {
  const s9::ui::Control& control = items_.Get(id);
  return control.Enabled();
}

}  // namespace savewright
