// "确认修改" and "兵法全会" of the forces page.
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/RadioButton.h"
#include "save/document/SaveDocument.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

// Writes the controls into the record of the shown force; a negative force_ means none is shown.
// The combos and the two terms are skipped while disabled, and a combo also when nothing is
// chosen, so those fields keep their values. The alliance state is stored each time.
void ForcesPage::ConfirmClick() {
  if (force_ < 0) return;
  SaveDocument& document = context_.document;
  const SaveForce record = document.Force(force_);
  const ForcesControls& c = controls_;

  // 0 covers both the "无关" button and the case of no button checked.
  int alliance = 0;
  if (c.allianceAlly.Checked())
    alliance = 1;
  else if (c.allianceLeader.Checked())
    alliance = 3;
  else if (c.allianceTarget.Checked())
    alliance = 4;
  record.SetAllianceState(alliance);
  if (c.allianceTerm.Enabled()) document.World().SetAllianceTerm(GetControlBits(c.allianceTerm));

  if (auto v = ComboChosenData(c.parent); v && c.parent.Enabled()) record.SetParentForce(*v);
  WriteFieldEdits(c.forceEdits, record);
  if (auto v = ComboChosenData(c.control); v && c.control.Enabled())
    record.SetPlayerControlled(*v != 0);
  if (auto v = ComboChosenData(c.rulerRank); v && c.rulerRank.Enabled()) record.SetRulerRank(*v);
  if (auto v = ComboChosenData(c.country); v && c.country.Enabled()) record.SetCountry(*v);
  if (auto v = ComboChosenData(c.colour); v && c.colour.Enabled()) record.SetColour(*v);
  if (auto v = ComboChosenData(c.policy); v && c.policy.Enabled()) record.SetDelegationPolicy(*v);
  if (auto v = ComboChosenData(c.targetType); v && c.targetType.Enabled()) record.SetTargetType(*v);
  if (auto v = ComboChosenData(c.attackTarget); v && c.attackTarget.Enabled())
    record.SetAttackTarget(*v);
  if (auto v = ComboChosenData(c.requesting); v && c.requesting.Enabled())
    record.SetRequestingForce(*v);
  if (c.requestTarget.Enabled()) ConfirmRequestTarget();
  if (c.requestTerm.Enabled()) record.SetRequestTerm(GetControlBits(c.requestTerm));

  // The first box's enabled state speaks for the whole group. Box k sets bit k: boxes 0, 2 and 5
  // give 1 + 4 + 32 = 37.
  if (c.tactics[0].Enabled()) {
    std::uint32_t tactics = 0;
    for (int k = 0; k < kTacticFlagCount; ++k)
      if (c.tactics[k].Checked()) tactics |= 1u << k;
    record.SetTactics(tactics);
  }
  c.confirm.SetEnabled(false);
}

// Turns the entry's position into a target type and number, so the combo must hold the 50 cities,
// the 137 districts and "无" in that order. Entry 12 is city 12, entry 60 is district 60 - 50 = 10,
// and entry 187 is "无".
void ForcesPage::ConfirmRequestTarget() {
  const SaveForce record = context_.document.Force(force_);
  const int entry = controls_.requestTarget.ItemIndex();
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

// Only ticks the boxes; the record gets the tactics when ConfirmClick runs.
void ForcesPage::AllTacticsClick() {
  for (s9::ui::CheckBox* box : controls_.tactics.All()) box->SetChecked(true);
}

}  // namespace savewright
