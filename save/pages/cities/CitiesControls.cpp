/*
 * Looks up the cities page's controls by item id and keeps them both as typed members and as
 * groups. The page moves single values through the members and clears or enables many controls at
 * once through the groups, so a new combo or edit has to be entered in the constructor and in its
 * id array.
 */
#include "save/pages/cities/CitiesControls.h"

#include "save/pages/cities/CitiesLayout.h"

namespace savewright {
namespace {

// Fill clears the combos of this group before it adds their entries; one missing here would be
// refilled without being cleared.
constexpr int kCombos[] = {kCityMerchantCombo, kCityStateCombo, kCityFeatureCombo, kCityTacticCombo,
                           kCityOwnerCombo};
constexpr int kEdits[] = {kCitySupportEdit,       kCityIncomeEdit,     kCityHarvestEdit,
                          kCityMaxIncomeEdit,     kCityMaxHarvestEdit, kCityDurabilityEdit,
                          kCityMaxDurabilityEdit, kCityPopulationEdit, kCityConscriptsEdit,
                          kCityTroopsEdit,        kCityWoundedEdit,    kCityMoraleEdit};
// These two are disabled until a city's fields have been loaded.
constexpr int kButtons[] = {kCityAllMaximumButton, kCityConfirmButton};

}  // namespace

// The type asked of Get has to match the item kind the layout gives that id, for example Label for
// a Static.
CitiesControls::CitiesControls(const DialogItems& items)
    : list(items.Get<s9::ui::ListView>(kCityList)),
      name(items.Get<s9::ui::Label>(kCityNameText)),
      province(items.Get<s9::ui::Label>(kCityProvinceText)),
      merchant(items.Get<s9::ui::ComboBox>(kCityMerchantCombo)),
      state(items.Get<s9::ui::ComboBox>(kCityStateCombo)),
      feature(items.Get<s9::ui::ComboBox>(kCityFeatureCombo)),
      tactic(items.Get<s9::ui::ComboBox>(kCityTacticCombo)),
      owner(items.Get<s9::ui::ComboBox>(kCityOwnerCombo)),
      support(items.Get<s9::ui::Edit>(kCitySupportEdit)),
      income(items.Get<s9::ui::Edit>(kCityIncomeEdit)),
      harvest(items.Get<s9::ui::Edit>(kCityHarvestEdit)),
      maxIncome(items.Get<s9::ui::Edit>(kCityMaxIncomeEdit)),
      maxHarvest(items.Get<s9::ui::Edit>(kCityMaxHarvestEdit)),
      durability(items.Get<s9::ui::Edit>(kCityDurabilityEdit)),
      maxDurability(items.Get<s9::ui::Edit>(kCityMaxDurabilityEdit)),
      population(items.Get<s9::ui::Edit>(kCityPopulationEdit)),
      conscripts(items.Get<s9::ui::Edit>(kCityConscriptsEdit)),
      troops(items.Get<s9::ui::Edit>(kCityTroopsEdit)),
      wounded(items.Get<s9::ui::Edit>(kCityWoundedEdit)),
      morale(items.Get<s9::ui::Edit>(kCityMoraleEdit)),
      allMaximum(items.Get<s9::ui::Button>(kCityAllMaximumButton)),
      confirm(items.Get<s9::ui::Button>(kCityConfirmButton)),
      combos(items, kCombos),
      edits(items, kEdits),
      buttons(items, kButtons),
      maximum(items, CityMaximumPresets()) {}

}  // namespace savewright
