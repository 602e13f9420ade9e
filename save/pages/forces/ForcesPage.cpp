#include "save/pages/forces/ForcesPage.h"

#include <utility>

#include "common/Format.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Image.h"
#include "common/ui/ListBox.h"
#include "common/ui/RadioButton.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/pages/forces/AttitudeText.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/forces/ForcesTexts.h"
#include "save/pages/forces/SaveColourTable.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/PageFrame.h"
#include "save/shell/TrackBars.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

constexpr int kNoRequestTarget = 0xFFFF;
constexpr int kNoForce = 255;

// The radio button of each alliance state (bits 4-6 of byte 16).
struct AllianceRadio {
  int id;
  int state;
};
constexpr AllianceRadio kAllianceRadios[] = {
    {kAllianceNoneRadio, 0},
    {kAllianceAllyRadio, 1},
    {kAllianceLeaderRadio, 3},
    {kAllianceTargetRadio, 4},
};

}  // namespace

ForcesPage::ForcesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, ForcesItems()),
      lists_(items_, {kForceList, kDiplomacyList}),
      combos_(items_, {kForceParentCombo, kColourCombo, kPolicyCombo, kTargetTypeCombo,
                       kAttackTargetCombo, kControlCombo, kRulerRankCombo, kCountryCombo,
                       kRequestingForceCombo, kRequestTargetCombo}),
      tacticBoxes_(items_, ForceTacticBoxes()),
      portrait_(items_.Get<s9::ui::ImageBox>(kForcePortraitBox)) {
  Combo(kColourCombo).SetOwnerDrawn(true);
  Portrait().SetList(&context_.portraits);
  items_.Get(kRequestTermEdit).SetHint(kTermHint);
  items_.Get(kAllianceTermEdit).SetHint(kTermHint);

  const s9::ui::Rect client = Bounds();
  if (client.width == 0 || client.height == 0) ReportWindowsError(context_.services, "Code2", 0);
  attitude_ = CreatePercentTrackBar(*this, "attitude", DialogUnitsToPixelsX(kAttitudeSliderX),
                                    DialogUnitsToPixelsY(kAttitudeSliderY), kAttitudeSliderWidth,
                                    kAttitudeSliderHeight);
  SetTrackBarPos(*attitude_, 0);
  attitude_->SetEnabled(false);
  SetControlText(items_.Get(kAttitudeText), kChooseForceText);
  items_.Get(kAttitudeText).SetEnabled(false);
  // Nothing to confirm or preset before a force is shown.
  items_.Get(kForceConfirmButton).SetEnabled(false);
  items_.Get(kForceAllTacticsButton).SetEnabled(false);

  List(kForceList).OnClick = [this] { ForceListSelect(); };
  List(kDiplomacyList).OnClick = [this] { DiplomacyListSelect(); };
  Combo(kPolicyCombo).OnSelect = [this] { PolicySelect(); };
  Combo(kTargetTypeCombo).OnSelect = [this] { TargetTypeSelect(); };
  attitude_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    AttitudeScroll(code, position);
  };
  items_.Get(kForceAllTacticsButton).OnClick = [this] { AllTacticsClick(); };
  items_.Get(kForceConfirmButton).OnClick = [this] { ConfirmClick(); };

  // The main window fits itself to this page.
  context_.frame.ResizeMainWindow(client.width + 20, client.height + 100);
}

void ForcesPage::OnDocumentLoaded() {
  context_.activeForces.Rebuild(context_.document);
  Fill();
}

void ForcesPage::Fill() {
  ListClear(List(kForceList));
  ListClear(List(kDiplomacyList));
  for (int id :
       {kForceParentCombo, kColourCombo, kPolicyCombo, kTargetTypeCombo, kAttackTargetCombo,
        kControlCombo, kRulerRankCombo, kCountryCombo, kRequestingForceCombo, kRequestTargetCombo})
    ComboClear(Combo(id));
  for (int id : {kMoneyEdit, kFoodEdit, kReputationEdit, kRequestTermEdit, kAllianceTermEdit})
    SetControlText(items_.Get(id), "");
  SetControlText(items_.Get(kRulerText), kNoForceChosenText);
  force_ = -1;
  // Nothing is selected until the first force is shown.
  items_.Get(kForceConfirmButton).SetEnabled(false);
  Portrait().SetImageIndex(-1);

  const SaveDocument& document = context_.document;
  SetNumberText(items_.Get(kAllianceTermEdit), document.World().AllianceTerm());

  for (int i = 0; i < kSaveColourCount; ++i) {
    s9::ui::ComboBox& colours = Combo(kColourCombo);
    ComboAddEntry(colours, colours.Count(), i, s9::Format(kColourEntryFormat, i));
    colours.SetItemColor(colours.Count() - 1, SaveColourTable()[i]);
  }
  for (const ActiveForce& entry : context_.activeForces.Entries()) {
    ComboAddEntry(Combo(kForceParentCombo), Combo(kForceParentCombo).Count(), entry.force,
                  entry.name);
    ListAddEntry(List(kForceList), List(kForceList).Count(), entry.force, entry.name);
    ComboAddEntry(Combo(kRequestingForceCombo), Combo(kRequestingForceCombo).Count(), entry.force,
                  entry.name);
  }
  AddFixedEntries();

  if (List(kForceList).Count() == 0) return;
  ListSelect(List(kForceList), 0);
  Show();
}

void ForcesPage::AddFixedEntries() {
  s9::ui::ComboBox& requesting = Combo(kRequestingForceCombo);
  ComboAddEntry(requesting, requesting.Count(), kNoForce, kForceNoneText);
  AddComboEntries(Combo(kControlCombo), ControlEntries());
  s9::ui::ComboBox& ranks = Combo(kRulerRankCombo);
  for (std::size_t i = 0; i < RulerRankNameTable().Count(); ++i)
    ComboAddEntry(ranks, ranks.Count(), static_cast<int>(i), RulerRankNameTable().Names()[i]);
  s9::ui::ComboBox& countries = Combo(kCountryCombo);
  for (std::size_t i = 0; i < CountryNameTable().Count(); ++i)
    ComboAddEntry(countries, countries.Count(), static_cast<int>(i), CountryNameTable().Names()[i]);
  ComboAddEntry(countries, countries.Count(), kNoForce, kForceNoneText);
  AddComboEntries(Combo(kPolicyCombo), PolicyEntries());
  AddComboEntries(Combo(kTargetTypeCombo), TargetTypeEntries());
  s9::ui::ComboBox& places = Combo(kRequestTargetCombo);
  for (int i = 0; i < kRequestCityEntries; ++i)
    ComboAddEntry(places, places.Count(), i, std::string(CityNameTable().Name(i)));
  for (int i = 0; i < kRequestDistrictEntries; ++i)
    ComboAddEntry(places, places.Count(), kRequestCityEntries + i,
                  std::string(DistrictNameTable().Name(i)));
  ComboAddEntry(places, places.Count(), kNoRequestTarget, kForceNoneText);
}

void ForcesPage::ForceListSelect() {
  Show();
}

void ForcesPage::Show() {
  const int force = static_cast<int>(ListSelectedData(List(kForceList)));
  if (force < 0 || force >= SaveForce::kForceCount) return;
  force_ = force;
  const ConstSaveForce record = std::as_const(context_.document).Force(force);
  const ActiveForceList& forces = context_.activeForces;
  const std::string* name = forces.NameOfForce(force);
  SetControlText(items_.Get(kRulerText), name ? *name : std::string());

  // A stored value no entry carries leaves its combo without a selection.
  ComboSelect(Combo(kForceParentCombo),
              ComboFindData(Combo(kForceParentCombo), record.ParentForce()));
  ComboSelect(Combo(kColourCombo), ComboFindData(Combo(kColourCombo), record.Colour()));
  ComboSelect(Combo(kCountryCombo), ComboFindData(Combo(kCountryCombo), record.Country()));
  ComboSelect(Combo(kRequestingForceCombo),
              ComboFindData(Combo(kRequestingForceCombo), record.RequestingForce()));
  ComboSelect(Combo(kControlCombo), record.PlayerControlled() ? 1 : 0);
  const int rank = record.RulerRank();
  ComboSelect(Combo(kRulerRankCombo), rank < Combo(kRulerRankCombo).Count() ? rank : -1);
  SetControlText(items_.Get(kBarbarianText), record.Barbarian() ? kBarbarianWord : kCivilisedWord);
  SetControlText(items_.Get(kCorpsText),
                 record.ParentForce() == force ? kMainCorpsText : kSubCorpsText);

  Portrait().SetImageIndex(context_.document.Officer(record.Ruler()).Portrait());
  SetNumberText(items_.Get(kMoneyEdit), record.Money());
  SetNumberText(items_.Get(kFoodEdit), record.Food());
  SetNumberText(items_.Get(kReputationEdit), record.Reputation());
  for (int k = 0; k < kTacticFlagCount; ++k) TacticBox(k).SetChecked(record.Tactic(k));

  s9::ui::ListBox& diplomacy = List(kDiplomacyList);
  ListClear(diplomacy);
  for (const ActiveForce& entry : forces.Entries())
    ListAddEntry(diplomacy, diplomacy.Count(), entry.force,
                 AttitudeLine(entry.name, record.Attitude(entry.force)));

  // An alliance state without a button of its own (2, 5-7) checks none.
  for (const AllianceRadio& radio : kAllianceRadios)
    items_.Get<s9::ui::RadioButton>(radio.id).SetChecked(record.AllianceState() == radio.state);

  items_.Get(kForceAllTacticsButton).SetEnabled(true);
  items_.Get(kAttitudeText).SetEnabled(true);
  // The slider waits for a line of the diplomacy list.
  SetControlText(items_.Get(kAttitudeText), kChooseForceText);
  SetTrackBarPos(*attitude_, 0);
  attitude_->SetEnabled(false);

  ShowDelegation();
  ShowRequest();
  items_.Get(kForceConfirmButton).SetEnabled(true);
}

void ForcesPage::ShowDelegation() {
  const ConstSaveForce record = std::as_const(context_.document).Force(force_);
  const int policy = record.DelegationPolicy();
  ComboSelect(Combo(kPolicyCombo), policy < Combo(kPolicyCombo).Count() ? policy : -1);
  if (policy < kPolicyDefeatForce) {
    SetTargetListsEnabled(false);
    return;
  }
  SetTargetListsEnabled(true);
  const int type = record.TargetType();
  ComboSelect(Combo(kTargetTypeCombo), ComboFindData(Combo(kTargetTypeCombo), type));
  FillTargetList(type);
  const int target = record.AttackTarget();
  s9::ui::ComboBox& targets = Combo(kAttackTargetCombo);
  if (type == kTargetForce)
    ComboSelect(targets, context_.activeForces.IndexOfForce(target));
  else
    ComboSelect(targets, target < targets.Count() ? target : -1);
}

void ForcesPage::ShowRequest() {
  const ConstSaveForce record = std::as_const(context_.document).Force(force_);
  SetNumberText(items_.Get(kRequestTermEdit), record.RequestTerm());
  const int type = record.RequestTargetType();
  const int number = record.RequestTarget();
  int entry = kRequestNoneEntry;
  if (type == kTargetCity)
    entry = number < kRequestCityEntries ? number : -1;
  else if (type == kTargetDistrict)
    entry = number < kRequestDistrictEntries ? kRequestCityEntries + number : -1;
  ComboSelect(Combo(kRequestTargetCombo), entry);
}

void ForcesPage::FillTargetList(int type) {
  s9::ui::ComboBox& targets = Combo(kAttackTargetCombo);
  ComboClear(targets);
  if (type == kTargetForce) {
    for (const ActiveForce& entry : context_.activeForces.Entries())
      ComboAddEntry(targets, targets.Count(), entry.force, entry.name);
  } else if (type == kTargetDistrict) {
    for (int i = 0; i < kRequestDistrictEntries; ++i)
      ComboAddEntry(targets, targets.Count(), i, std::string(DistrictNameTable().Name(i)));
  } else if (type == kTargetCity) {
    for (int i = 0; i < kRequestCityEntries; ++i)
      ComboAddEntry(targets, targets.Count(), i, std::string(CityNameTable().Name(i)));
  } else {
    targets.SetEnabled(false);
  }
}

void ForcesPage::SetTargetListsEnabled(bool enabled) {
  items_.Get(kTargetTypeCombo).SetEnabled(enabled);
  items_.Get(kAttackTargetCombo).SetEnabled(enabled);
}

void ForcesPage::PolicySelect() {
  const int policy = static_cast<int>(ComboSelectedData(Combo(kPolicyCombo)));
  SetTargetListsEnabled(policy == kPolicyDefeatForce || policy == kPolicyAttackTarget);
}

void ForcesPage::TargetTypeSelect() {
  const int type = static_cast<int>(ComboSelectedData(Combo(kTargetTypeCombo)));
  items_.Get(kAttackTargetCombo).SetEnabled(true);
  FillTargetList(type);
}

void ForcesPage::DiplomacyListSelect() {
  const int other = static_cast<int>(ListSelectedData(List(kDiplomacyList)));
  if (force_ < 0 || other < 0 || other >= SaveForce::kForceCount) return;
  const int attitude = context_.document.Force(force_).Attitude(other);
  SetTrackBarPos(*attitude_, attitude);
  SetControlText(items_.Get(kAttitudeText), AttitudeText(attitude));
  attitude_->SetEnabled(true);
}

void ForcesPage::AttitudeScroll(s9::ui::TrackBarCode code, int position) {
  // One write per release of the slider.
  if (code != s9::ui::TrackBarCode::EndTrack) return;
  s9::ui::ListBox& diplomacy = List(kDiplomacyList);
  int row = -1;
  const int other = static_cast<int>(ListSelectedData(diplomacy, &row));
  if (force_ < 0 || other < 0 || other >= SaveForce::kForceCount) return;
  SetControlText(items_.Get(kAttitudeText), AttitudeText(position));
  const std::string* name = context_.activeForces.NameOfForce(other);
  ListDeleteEntry(diplomacy, row);
  ListInsertEntry(diplomacy, row, other, AttitudeLine(name ? *name : std::string(), position));
  ListSelect(diplomacy, row);
  // Diplomacy is mutual: both forces' records change at once.
  context_.document.Force(force_).SetAttitude(other, position);
  context_.document.Force(other).SetAttitude(force_, position);
}

s9::ui::CheckBox& ForcesPage::TacticBox(int k) const {
  return tacticBoxes_[ForceTacticBoxes()[k]];
}
bool ForcesPage::Writes(int id) const {
  const s9::ui::Control& control = items_.Get(id);
  return control.Enabled();
}

}  // namespace savewright
