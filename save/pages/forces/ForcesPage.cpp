/*
 * Shows one force record at a time in the page's controls and writes attitude changes straight
 * back into the document. A document load rebuilds the active-force list and runs Fill, which
 * refills the lists and ends by showing the first force. Show keeps the chosen record's number in
 * force_, and the delegation, request and diplomacy code find their record through it. List and
 * combo rows carry record numbers as their data, so a handler reads its target from the selected
 * row rather than from the row's position.
 */
#include "save/pages/forces/ForcesPage.h"

#include <string>
#include <utility>
#include <vector>

#include "common/Format.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Image.h"
#include "common/ui/ListBox.h"
#include "common/ui/RadioButton.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/pages/forces/AttitudeText.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/forces/ForcesTexts.h"
#include "save/pages/forces/SaveColourTable.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/FieldChoices.h"
#include "save/shell/PageFrame.h"
#include "save/shell/TrackBars.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);

// Row data of the "无" entry among the request places, kept apart from the city and district rows,
// which count up from 0.
constexpr int kNoRequestTarget = 0xFFFF;
// Lies above every force number, so a "无" row with this data cannot be taken for a real force.
constexpr int kNoForce = 255;

// The entries of the combos whose lists never change, made once.
struct FixedRows {
  std::vector<s9::ui::ComboRow> colours, ranks, countries, places;
  std::vector<std::string> colourTexts;
};

const FixedRows& ForceFixedRows() {
  // Built on the first call and kept until the program ends; later calls hand out the same rows.
  static const FixedRows rows = [] {
    FixedRows r;
    // The texts are complete before a row is made from one, so growth of colourTexts cannot move a
    // string that a row was built from.
    for (int i = 0; i < kSaveColourCount; ++i)
      r.colourTexts.push_back(s9::Format(kColourEntryFormat, i));
    for (int i = 0; i < kSaveColourCount; ++i)
      r.colours.push_back({r.colourTexts[i], i, SaveColourTable()[i]});
    for (std::size_t i = 0; i < RulerRankNameTable().Count(); ++i)
      r.ranks.push_back({RulerRankNameTable().Names()[i], static_cast<int>(i)});
    for (std::size_t i = 0; i < CountryNameTable().Count(); ++i)
      r.countries.push_back({CountryNameTable().Names()[i], static_cast<int>(i)});
    r.countries.push_back({kForceNoneText, kNoForce});
    // Cities and districts share one list. City n has data n and district n has
    // kRequestCityEntries + n, which is also the row's position. ShowRequest selects by position
    // and depends on this order, with "无" last.
    for (int i = 0; i < kRequestCityEntries; ++i) r.places.push_back({CityNameTable().Name(i), i});
    for (int i = 0; i < kRequestDistrictEntries; ++i)
      r.places.push_back({DistrictNameTable().Name(i), kRequestCityEntries + i});
    r.places.push_back({kForceNoneText, kNoRequestTarget});
    return r;
  }();
  return rows;
}

}  // namespace

// The base class must receive the items first, because controls_ resolves its handles from items_.
// After that the page is put into its "no force chosen" state and the handlers are bound.
ForcesPage::ForcesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, ForcesItems()),
      controls_(items_) {
  controls_.colour.SetOwnerDrawn(true);
  controls_.portrait.SetList(&context_.portraits);
  controls_.requestTerm.SetHint(kTermHint);
  controls_.allianceTerm.SetHint(kTermHint);

  const s9::ui::Rect client = Bounds();
  // An empty client area is only reported; construction goes on.
  if (client.width == 0 || client.height == 0) ReportWindowsError(context_.services, "Code2", 0);
  // The slider is made in code. Its position is converted from dialog units, while width and
  // height are passed on unconverted.
  attitude_ = CreatePercentTrackBar(*this, "attitude", DialogUnitsToPixelsX(kAttitudeSliderX),
                                    DialogUnitsToPixelsY(kAttitudeSliderY), kAttitudeSliderWidth,
                                    kAttitudeSliderHeight);
  SetTrackBarPos(*attitude_, 0);
  // Without a selected diplomacy line a slider position would belong to no force, so
  // DiplomacyListSelect is what enables it.
  attitude_->SetEnabled(false);
  SetControlText(controls_.attitude, kChooseForceText);
  controls_.attitude.SetEnabled(false);
  // Nothing to confirm or preset before a force is shown.
  controls_.confirm.SetEnabled(false);
  controls_.allTactics.SetEnabled(false);

  // The handlers capture this, so the page has to outlive any call the controls make.
  controls_.forceList.OnClick = [this] { ForceListSelect(); };
  controls_.diplomacy.OnClick = [this] { DiplomacyListSelect(); };
  controls_.policy.OnSelect = [this] { PolicySelect(); };
  controls_.targetType.OnSelect = [this] { TargetTypeSelect(); };
  attitude_->OnScroll = [this](s9::ui::TrackBarCode code, int position) {
    AttitudeScroll(code, position);
  };
  controls_.allTactics.OnClick = [this] { AllTacticsClick(); };
  controls_.confirm.OnClick = [this] { ConfirmClick(); };

  // The main window fits itself to this page.
  context_.frame.ResizeMainWindow(client.width + 20, client.height + 100);
}

// The rebuild has to come first: Fill takes its force rows from activeForces and would otherwise
// list the forces of the previous document.
void ForcesPage::OnDocumentLoaded() {
  context_.activeForces.Rebuild(context_.document);
  Fill();
}

// Clears all that depends on the document, refills it and loads the first force. With no active
// force the page stays in the cleared state.
void ForcesPage::Fill() {
  ListClear(controls_.forceList);
  ListClear(controls_.diplomacy);
  for (s9::ui::ComboBox* combo : controls_.combos.All()) ComboClear(*combo);
  for (s9::ui::Edit* edit : controls_.edits.All()) SetControlText(*edit, "");
  SetControlText(controls_.ruler, kNoForceChosenText);
  // At -1 the diplomacy handlers return early, so a leftover number from the last document cannot
  // reach a record.
  force_ = -1;
  // Nothing is selected until the first force is shown.
  controls_.confirm.SetEnabled(false);
  controls_.portrait.SetImageIndex(-1);

  const SaveDocument& document = context_.document;
  SetNumberText(controls_.allianceTerm, document.World().AllianceTerm());

  const FixedRows& fixed = ForceFixedRows();
  controls_.colour.AddRows(fixed.colours);
  // This is the member forceRows_ under a short name; clearing it keeps its storage for the next
  // fill.
  std::vector<s9::ui::ComboRow>& forces = forceRows_;
  forces.clear();
  for (const ActiveForce& entry : context_.activeForces.Entries()) {
    forces.push_back({entry.name, entry.force});
    // Row and force number are separate things: with forces 0, 2 and 5 active in that order, row 1
    // carries data 2.
    ListAddEntry(controls_.forceList, controls_.forceList.Count(), entry.force, entry.name);
  }
  // The parent combo takes the rows before "无" is appended, so it offers real forces only; the
  // requesting combo takes them afterwards and has "无" as well.
  controls_.parent.AddRows(forces);
  forces.push_back({kForceNoneText, kNoForce});
  controls_.requesting.AddRows(forces);
  forces.clear();
  AddFixedEntries();

  if (controls_.forceList.Count() == 0) return;
  // Show is called directly, so the first force is loaded without a click.
  ListSelect(controls_.forceList, 0);
  Show();
}

// Adds the rows that are the same for every document, after Fill has cleared the combos. The
// attack target combo is left out because its rows depend on the target type.
void ForcesPage::AddFixedEntries() {
  const FixedRows& fixed = ForceFixedRows();
  AddValueRows(controls_.control, fields::force::kPlayer);
  controls_.rulerRank.AddRows(fixed.ranks);
  controls_.country.AddRows(fixed.countries);
  AddValueRows(controls_.policy, fields::force::kDelegation);
  AddValueRows(controls_.targetType, fields::force::kTargetType);
  controls_.requestTarget.AddRows(fixed.places);
}

void ForcesPage::ForceListSelect() {
  Show();
}

// Loads the record of the selected row into the controls. force_ is set before ShowDelegation and
// ShowRequest run, since both read the record through it.
void ForcesPage::Show() {
  const int force = static_cast<int>(ListSelectedData(controls_.forceList));
  // A row without a valid force number leaves the page, and force_, as they were.
  if (force < 0 || force >= SaveForce::kForceCount) return;
  force_ = force;
  // The const document gives a read-only record, so showing a force cannot change it.
  const ConstSaveForce record = std::as_const(context_.document).Force(force);
  const ActiveForceList& forces = context_.activeForces;
  const std::string* name = forces.NameOfForce(force);
  SetControlText(controls_.ruler, name ? *name : std::string());

  // A stored value no entry carries leaves its combo without a selection.
  ComboSelect(controls_.parent, ComboFindData(controls_.parent, record.ParentForce()));
  ComboSelect(controls_.colour, ComboFindData(controls_.colour, record.Colour()));
  ComboSelect(controls_.country, ComboFindData(controls_.country, record.Country()));
  ComboSelect(controls_.requesting, ComboFindData(controls_.requesting, record.RequestingForce()));
  ComboSelect(controls_.control, record.PlayerControlled() ? 1 : 0);
  const int rank = record.RulerRank();
  // Rank rows were added in number order, so the rank is its own row; a rank past the last row
  // selects nothing.
  ComboSelect(controls_.rulerRank, rank < controls_.rulerRank.Count() ? rank : -1);
  SetControlText(controls_.barbarian, record.Barbarian() ? kBarbarianWord : kCivilisedWord);
  // A force that is its own parent is the main corps: record 3 with parent 3 is main, with parent
  // 7 it is a sub-corps.
  SetControlText(controls_.corps, record.ParentForce() == force ? kMainCorpsText : kSubCorpsText);

  controls_.portrait.SetImageIndex(context_.document.Officer(record.Ruler()).Portrait());
  ShowFieldEdits(controls_.forceEdits, record);
  for (int k = 0; k < kTacticFlagCount; ++k) controls_.tactics[k].SetChecked(record.Tactic(k));

  s9::ui::ListBox& diplomacy = controls_.diplomacy;
  ListClear(diplomacy);
  // One line for each active force, the shown force included, with the other force's number as
  // data.
  for (const ActiveForce& entry : forces.Entries())
    ListAddEntry(diplomacy, diplomacy.Count(), entry.force,
                 AttitudeLine(entry.name, record.Attitude(entry.force)));

  // An alliance state without a button of its own (2, 5-7) checks none.
  const ForcesControls& c = controls_;
  // The radio button of each value of the force's `alliance` field.
  const std::pair<s9::ui::RadioButton*, int> allianceRadios[] = {
      {&c.allianceNone, 0}, {&c.allianceAlly, 1}, {&c.allianceLeader, 3}, {&c.allianceTarget, 4}};
  // All four buttons are set, not just the matching one, which also clears the check left by the
  // previous force.
  for (const auto& [radio, state] : allianceRadios)
    radio->SetChecked(record.AllianceState() == state);

  controls_.allTactics.SetEnabled(true);
  controls_.attitude.SetEnabled(true);
  // The slider waits for a line of the diplomacy list.
  SetControlText(controls_.attitude, kChooseForceText);
  // The diplomacy list has just been rebuilt, so the old position would describe an attitude of
  // the force shown before.
  SetTrackBarPos(*attitude_, 0);
  attitude_->SetEnabled(false);

  ShowDelegation();
  ShowRequest();
  controls_.confirm.SetEnabled(true);
}

// Shows the policy and, from kPolicyDefeatForce upwards, its target. For lower policies the two
// target combos are disabled and keep their old contents.
void ForcesPage::ShowDelegation() {
  const ConstSaveForce record = std::as_const(context_.document).Force(force_);
  const int policy = record.DelegationPolicy();
  ComboSelect(controls_.policy, policy < controls_.policy.Count() ? policy : -1);
  if (policy < kPolicyDefeatForce) {
    SetTargetListsEnabled(false);
    return;
  }
  // Enabled before the list is filled, because FillTargetList disables the attack target again for
  // a type it does not know.
  SetTargetListsEnabled(true);
  const int type = record.TargetType();
  ComboSelect(controls_.targetType, ComboFindData(controls_.targetType, type));
  FillTargetList(type);
  const int target = record.AttackTarget();
  s9::ui::ComboBox& targets = controls_.attackTarget;
  // Force rows follow the active list, so the target's position there is the row: a target that is
  // the third active force selects row 2. City and district numbers are rows themselves, and a
  // number past the end selects nothing.
  if (type == kTargetForce)
    ComboSelect(targets, context_.activeForces.IndexOfForce(target));
  else
    ComboSelect(targets, target < targets.Count() ? target : -1);
}

// Maps a target type and number to one row of the combined place list. A number too large for its
// type selects nothing, and a type that is neither city nor district selects the none entry.
void ForcesPage::ShowRequest() {
  const ConstSaveForce record = std::as_const(context_.document).Force(force_);
  SetNumberText(controls_.requestTerm, record.RequestTerm());
  const int type = record.RequestTargetType();
  const int number = record.RequestTarget();
  int entry = kRequestNoneEntry;
  if (type == kTargetCity)
    entry = number < kRequestCityEntries ? number : -1;
  else if (type == kTargetDistrict)
    entry = number < kRequestDistrictEntries ? kRequestCityEntries + number : -1;
  ComboSelect(controls_.requestTarget, entry);
}

// Row data is the target's number within its type. This method only ever disables the combo, so
// callers enable it beforehand.
void ForcesPage::FillTargetList(int type) {
  s9::ui::ComboBox& targets = controls_.attackTarget;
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
  controls_.targetType.SetEnabled(enabled);
  controls_.attackTarget.SetEnabled(enabled);
}

// Changes only which combos are usable; the record is not touched.
void ForcesPage::PolicySelect() {
  const int policy = static_cast<int>(ComboSelectedData(controls_.policy));
  SetTargetListsEnabled(policy == kPolicyDefeatForce || policy == kPolicyAttackTarget);
}

// Enabling comes first so that FillTargetList can still disable the combo for an unknown type.
void ForcesPage::TargetTypeSelect() {
  const int type = static_cast<int>(ComboSelectedData(controls_.targetType));
  controls_.attackTarget.SetEnabled(true);
  FillTargetList(type);
}

// Reads the attitude towards the force of the clicked line and only then makes the slider usable.
void ForcesPage::DiplomacyListSelect() {
  const int other = static_cast<int>(ListSelectedData(controls_.diplomacy));
  if (force_ < 0 || other < 0 || other >= SaveForce::kForceCount) return;
  const int attitude = context_.document.Force(force_).Attitude(other);
  SetTrackBarPos(*attitude_, attitude);
  SetControlText(controls_.attitude, AttitudeText(attitude));
  attitude_->SetEnabled(true);
}

void ForcesPage::AttitudeScroll(s9::ui::TrackBarCode code, int position) {
  // One write per release of the slider.
  if (code != s9::ui::TrackBarCode::EndTrack) return;
  s9::ui::ListBox& diplomacy = controls_.diplomacy;
  int row = -1;
  // The row is fetched along with the force number, so the rewritten line can go back to the same
  // place.
  const int other = static_cast<int>(ListSelectedData(diplomacy, &row));
  if (force_ < 0 || other < 0 || other >= SaveForce::kForceCount) return;
  SetControlText(controls_.attitude, AttitudeText(position));
  const std::string* name = context_.activeForces.NameOfForce(other);
  // The line's text is replaced by deleting and inserting it. Selecting the row again lets the
  // next release of the slider find the same force.
  ListDeleteEntry(diplomacy, row);
  ListInsertEntry(diplomacy, row, other, AttitudeLine(name ? *name : std::string(), position));
  ListSelect(diplomacy, row);
  // Diplomacy is mutual: both forces' records change at once.
  context_.document.Force(force_).SetAttitude(other, position);
  // With force 3 shown, force 8 selected and the slider at 60, record 3 gets 60 for force 8 and
  // record 8 gets 60 for force 3.
  context_.document.Force(other).SetAttitude(force_, position);
}

}  // namespace savewright
