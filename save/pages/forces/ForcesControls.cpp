/*
 * Binds the forces dialog's items to typed references by number, then builds groups over the
 * combos, edits and tactic boxes, and a table pairing three edits with their record fields.
 * ConfirmClick reads single controls through the references, passes the table to WriteFieldEdits
 * and walks the tactic group by index, so order matters in that group.
 */
#include "save/pages/forces/ForcesControls.h"

#include "save/document/SaveFields.h"
#include "save/pages/forces/ForcesLayout.h"

namespace savewright {
namespace {

constexpr int kCombos[] = {
    kForceParentCombo, kColourCombo,    kPolicyCombo,  kTargetTypeCombo,      kAttackTargetCombo,
    kControlCombo,     kRulerRankCombo, kCountryCombo, kRequestingForceCombo, kRequestTargetCombo};
// The two terms belong to this group but not to forceEdits: ConfirmClick stores them itself, the
// alliance term in the world data and the request term in the force record.
constexpr int kEdits[] = {kMoneyEdit, kFoodEdit, kReputationEdit, kRequestTermEdit,
                          kAllianceTermEdit};

}  // namespace

// forceEdits is built from money, food and reputation, so the header must declare those references
// before it: members initialise in declaration order, whatever the order here. The tactic boxes
// come in ForceTacticBoxes order, which makes box k stand for bit k.
ForcesControls::ForcesControls(const DialogItems& items)
    : forceList(items.Get<s9::ui::ListBox>(kForceList)),
      diplomacy(items.Get<s9::ui::ListBox>(kDiplomacyList)),
      portrait(items.Get<s9::ui::ImageBox>(kForcePortraitBox)),
      ruler(items.Get<s9::ui::Label>(kRulerText)),
      barbarian(items.Get<s9::ui::Label>(kBarbarianText)),
      attitude(items.Get<s9::ui::Label>(kAttitudeText)),
      corps(items.Get<s9::ui::Label>(kCorpsText)),
      allianceNone(items.Get<s9::ui::RadioButton>(kAllianceNoneRadio)),
      allianceAlly(items.Get<s9::ui::RadioButton>(kAllianceAllyRadio)),
      allianceTarget(items.Get<s9::ui::RadioButton>(kAllianceTargetRadio)),
      allianceLeader(items.Get<s9::ui::RadioButton>(kAllianceLeaderRadio)),
      money(items.Get<s9::ui::Edit>(kMoneyEdit)),
      food(items.Get<s9::ui::Edit>(kFoodEdit)),
      reputation(items.Get<s9::ui::Edit>(kReputationEdit)),
      requestTerm(items.Get<s9::ui::Edit>(kRequestTermEdit)),
      allianceTerm(items.Get<s9::ui::Edit>(kAllianceTermEdit)),
      parent(items.Get<s9::ui::ComboBox>(kForceParentCombo)),
      colour(items.Get<s9::ui::ComboBox>(kColourCombo)),
      policy(items.Get<s9::ui::ComboBox>(kPolicyCombo)),
      targetType(items.Get<s9::ui::ComboBox>(kTargetTypeCombo)),
      attackTarget(items.Get<s9::ui::ComboBox>(kAttackTargetCombo)),
      control(items.Get<s9::ui::ComboBox>(kControlCombo)),
      rulerRank(items.Get<s9::ui::ComboBox>(kRulerRankCombo)),
      country(items.Get<s9::ui::ComboBox>(kCountryCombo)),
      requesting(items.Get<s9::ui::ComboBox>(kRequestingForceCombo)),
      requestTarget(items.Get<s9::ui::ComboBox>(kRequestTargetCombo)),
      allTactics(items.Get<s9::ui::Button>(kForceAllTacticsButton)),
      confirm(items.Get<s9::ui::Button>(kForceConfirmButton)),
      tactics(items, ForceTacticBoxes()),
      combos(items, kCombos),
      edits(items, kEdits),
      forceEdits{{{money, fields::force::kMoney},
                  {food, fields::force::kFood},
                  {reputation, fields::force::kReputation}}} {}

}  // namespace savewright
