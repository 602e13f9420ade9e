// "确认修改" and "兵法全会" of the forces page.
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/RadioButton.h"
#include "save/document/SaveDocument.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

void ForcesPage::ConfirmClick() {
  if (force_ < 0) return;
  SaveDocument& document = context_.document;
  const SaveForce record = document.Force(force_);

  const auto checked = [this](int id) { return items_.Get<s9::ui::RadioButton>(id).Checked(); };
  int alliance = 0;
  if (checked(kAllianceAllyRadio))
    alliance = 1;
  else if (checked(kAllianceLeaderRadio))
    alliance = 3;
  else if (checked(kAllianceTargetRadio))
    alliance = 4;
  record.SetAllianceState(alliance);
  if (Writes(kAllianceTermEdit))
    document.World().SetAllianceTerm(GetControlBits(items_.Get(kAllianceTermEdit)));

  if (auto v = ComboChosenData(Combo(kForceParentCombo)); v && Writes(kForceParentCombo))
    record.SetParentForce(*v);
  if (Writes(kMoneyEdit)) record.SetMoney(GetControlBits(items_.Get(kMoneyEdit)));
  if (Writes(kFoodEdit)) record.SetFood(GetControlBits(items_.Get(kFoodEdit)));
  if (Writes(kReputationEdit)) record.SetReputation(GetControlBits(items_.Get(kReputationEdit)));
  if (auto v = ComboChosenData(Combo(kControlCombo)); v && Writes(kControlCombo))
    record.SetPlayerControlled(*v != 0);
  if (auto v = ComboChosenData(Combo(kRulerRankCombo)); v && Writes(kRulerRankCombo))
    record.SetRulerRank(*v);
  if (auto v = ComboChosenData(Combo(kCountryCombo)); v && Writes(kCountryCombo))
    record.SetCountry(*v);
  if (auto v = ComboChosenData(Combo(kColourCombo)); v && Writes(kColourCombo))
    record.SetColour(*v);
  if (auto v = ComboChosenData(Combo(kPolicyCombo)); v && Writes(kPolicyCombo))
    record.SetDelegationPolicy(*v);
  if (auto v = ComboChosenData(Combo(kTargetTypeCombo)); v && Writes(kTargetTypeCombo))
    record.SetTargetType(*v);
  if (auto v = ComboChosenData(Combo(kAttackTargetCombo)); v && Writes(kAttackTargetCombo))
    record.SetAttackTarget(*v);
  if (auto v = ComboChosenData(Combo(kRequestingForceCombo)); v && Writes(kRequestingForceCombo))
    record.SetRequestingForce(*v);
  if (Writes(kRequestTargetCombo)) ConfirmRequestTarget();
  if (Writes(kRequestTermEdit)) record.SetRequestTerm(GetControlBits(items_.Get(kRequestTermEdit)));

  if (Writes(ForceTacticBoxes()[0])) {
    std::uint32_t tactics = 0;
    for (int k = 0; k < kTacticFlagCount; ++k)
      if (TacticBox(k).Checked()) tactics |= 1u << k;
    record.SetTactics(tactics);
  }
  items_.Get(kForceConfirmButton).SetEnabled(false);
}

void ForcesPage::ConfirmRequestTarget() {
  const SaveForce record = context_.document.Force(force_);
  const int entry = Combo(kRequestTargetCombo).ItemIndex();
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
  for (int k = 0; k < kTacticFlagCount; ++k) TacticBox(k).SetChecked(true);
}

}  // namespace savewright
