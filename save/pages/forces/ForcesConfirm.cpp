// "确认修改" and "兵法全会" of the forces page.
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/RadioButton.h"
#include "save/document/SaveDocument.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {
namespace {

// A combo's selected data, or nothing when no entry is selected: a field
// whose combo shows no value keeps what it holds.
std::optional<std::uint32_t> Chosen(const s9::ui::ComboBox* combo) {
  const std::int64_t data = ComboSelectedData(combo);
  if (data < 0) return std::nullopt;
  return static_cast<std::uint32_t>(data);
}

// The edit's text as typed; the record's setter keeps the field's low bits.
std::uint32_t Typed(const s9::ui::Control* edit) {
  return static_cast<std::uint32_t>(GetControlNumber(edit));
}

}  // namespace

void ForcesPage::ConfirmClick() {
  if (force_ < 0) return;
  SaveDocument& document = context_.document;
  const SaveForce record = document.Force(force_);

  const auto checked = [this](int id) {
    return static_cast<s9::ui::RadioButton*>(Item(id))->Checked();
  };
  int alliance = 0;
  if (checked(kAllianceAllyRadio))
    alliance = 1;
  else if (checked(kAllianceLeaderRadio))
    alliance = 3;
  else if (checked(kAllianceTargetRadio))
    alliance = 4;
  record.SetAllianceState(alliance);
  if (Writes(kAllianceTermEdit)) document.World().SetAllianceTerm(Typed(Item(kAllianceTermEdit)));

  if (auto v = Chosen(Combo(kForceParentCombo)); v && Writes(kForceParentCombo))
    record.SetParentForce(*v);
  if (Writes(kMoneyEdit)) record.SetMoney(Typed(Item(kMoneyEdit)));
  if (Writes(kFoodEdit)) record.SetFood(Typed(Item(kFoodEdit)));
  if (Writes(kReputationEdit)) record.SetReputation(Typed(Item(kReputationEdit)));
  if (auto v = Chosen(Combo(kControlCombo)); v && Writes(kControlCombo))
    record.SetPlayerControlled(*v != 0);
  if (auto v = Chosen(Combo(kRulerRankCombo)); v && Writes(kRulerRankCombo))
    record.SetRulerRank(*v);
  if (auto v = Chosen(Combo(kCountryCombo)); v && Writes(kCountryCombo)) record.SetCountry(*v);
  if (auto v = Chosen(Combo(kColourCombo)); v && Writes(kColourCombo)) record.SetColour(*v);
  if (auto v = Chosen(Combo(kPolicyCombo)); v && Writes(kPolicyCombo))
    record.SetDelegationPolicy(*v);
  if (auto v = Chosen(Combo(kTargetTypeCombo)); v && Writes(kTargetTypeCombo))
    record.SetTargetType(*v);
  if (auto v = Chosen(Combo(kAttackTargetCombo)); v && Writes(kAttackTargetCombo))
    record.SetAttackTarget(*v);
  if (auto v = Chosen(Combo(kRequestingForceCombo)); v && Writes(kRequestingForceCombo))
    record.SetRequestingForce(*v);
  if (Writes(kRequestTargetCombo)) ConfirmRequestTarget();
  if (Writes(kRequestTermEdit)) record.SetRequestTerm(Typed(Item(kRequestTermEdit)));

  if (Writes(ForceTacticBoxes()[0])) {
    std::uint32_t tactics = 0;
    for (int k = 0; k < kTacticFlagCount; ++k)
      if (TacticBox(k)->Checked()) tactics |= 1u << k;
    record.SetTactics(tactics);
  }
  Item(kForceConfirmButton)->SetEnabled(false);
}

void ForcesPage::ConfirmRequestTarget() {
  const SaveForce record = context_.document.Force(force_);
  const int entry = Combo(kRequestTargetCombo)->ItemIndex();
  if (entry < 0) return;
  if (entry < kRequestCityEntries) {
    record.SetRequestTargetType(kTargetCity);
    record.SetRequestTarget(entry);
  } else if (entry < kRequestNoneEntry) {
    record.SetRequestTargetType(kTargetDistrict);
    record.SetRequestTarget(entry - kRequestCityEntries);
  } else {
    // "无": no request; the number stays as it was.
    record.SetRequestTargetType(0);
  }
}

void ForcesPage::AllTacticsClick() {
  for (int k = 0; k < kTacticFlagCount; ++k) TacticBox(k)->SetChecked(true);
}

}  // namespace savewright
