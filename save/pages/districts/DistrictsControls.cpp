/*
 * Looks up each control of the districts page by number in the dialog items and binds it to a
 * typed reference, then gathers the combos, edits and buttons into groups. The page uses the
 * references for single fields and the groups for steps that treat a whole kind alike, such as
 * emptying the edits. References and groups reach the same controls.
 */
#include "save/pages/districts/DistrictsControls.h"

#include "save/pages/districts/DistrictsLayout.h"

namespace savewright {
namespace {

// A group reaches only the numbers listed here. A combo left out would keep its old entries when
// Fill clears the group, and then get them a second time.
constexpr int kCombos[] = {kDistrictStateCombo, kDistrictFeatureCombo, kDistrictFacilityCombo,
                           kDistrictOwnerCombo};
constexpr int kEdits[] = {kDistrictXEdit,      kDistrictYEdit,       kDistrictDurabilityEdit,
                          kDistrictTroopsEdit, kDistrictWoundedEdit, kDistrictMoraleEdit};
constexpr int kButtons[] = {kDistrictAllMaximumButton, kDistrictConfirmButton};

}  // namespace

DistrictsControls::DistrictsControls(const DialogItems& items)
    : list(items.Get<s9::ui::ListView>(kDistrictList)),
      name(items.Get<s9::ui::Label>(kDistrictNameText)),
      province(items.Get<s9::ui::Label>(kDistrictProvinceText)),
      city(items.Get<s9::ui::Label>(kDistrictCityText)),
      state(items.Get<s9::ui::ComboBox>(kDistrictStateCombo)),
      feature(items.Get<s9::ui::ComboBox>(kDistrictFeatureCombo)),
      owner(items.Get<s9::ui::ComboBox>(kDistrictOwnerCombo)),
      facility(items.Get<s9::ui::ComboBox>(kDistrictFacilityCombo)),
      x(items.Get<s9::ui::Edit>(kDistrictXEdit)),
      y(items.Get<s9::ui::Edit>(kDistrictYEdit)),
      durability(items.Get<s9::ui::Edit>(kDistrictDurabilityEdit)),
      troops(items.Get<s9::ui::Edit>(kDistrictTroopsEdit)),
      wounded(items.Get<s9::ui::Edit>(kDistrictWoundedEdit)),
      morale(items.Get<s9::ui::Edit>(kDistrictMoraleEdit)),
      allMaximum(items.Get<s9::ui::Button>(kDistrictAllMaximumButton)),
      confirm(items.Get<s9::ui::Button>(kDistrictConfirmButton)),
      combos(items, kCombos),
      edits(items, kEdits),
      buttons(items, kButtons),
      maximum(items, DistrictMaximumPresets()) {}

}  // namespace savewright
