/*
 * Looks up the units page's controls by number once, so the page can use typed references instead
 * of searching again. The same controls are also gathered by kind into groups, for handling
 * several together.
 */
#include "save/pages/units/UnitsControls.h"

#include "save/pages/units/UnitsLayout.h"

namespace savewright {
namespace {

// A new edit, combo or button needs its number in these arrays as well as a handle below, or its
// group will not include it.
constexpr int kEdits[] = {kUnitArrivalEdit, kUnitTroopsEdit, kUnitWoundedEdit, kUnitMoraleEdit};
constexpr int kCombos[] = {kUnitKindCombo,      kUnitStatusCombo,     kUnitTargetTypeCombo,
                           kUnitTargetCombo,    kUnitObjectTypeCombo, kUnitObjectCombo,
                           kUnitForceCombo,     kUnitPlaceCombo,      kUnitOrderCombo,
                           kUnitFormationCombo, kUnitShipsCombo};
constexpr int kButtons[] = {kUnitAllMaximumButton, kUnitConfirmButton};

}  // namespace

// The handles are references and must be bound here in the initializer list; they cannot be
// pointed elsewhere later. The dialog items must therefore be complete beforehand and outlive this
// object. A missing control throws, so no half-resolved set is ever left for the page to use.
UnitsControls::UnitsControls(const DialogItems& items)
    : list(items.Get<s9::ui::ListView>(kUnitList)),
      name(items.Get<s9::ui::Label>(kUnitNameText)),
      kind(items.Get<s9::ui::ComboBox>(kUnitKindCombo)),
      status(items.Get<s9::ui::ComboBox>(kUnitStatusCombo)),
      targetType(items.Get<s9::ui::ComboBox>(kUnitTargetTypeCombo)),
      target(items.Get<s9::ui::ComboBox>(kUnitTargetCombo)),
      objectType(items.Get<s9::ui::ComboBox>(kUnitObjectTypeCombo)),
      object(items.Get<s9::ui::ComboBox>(kUnitObjectCombo)),
      force(items.Get<s9::ui::ComboBox>(kUnitForceCombo)),
      place(items.Get<s9::ui::ComboBox>(kUnitPlaceCombo)),
      order(items.Get<s9::ui::ComboBox>(kUnitOrderCombo)),
      formation(items.Get<s9::ui::ComboBox>(kUnitFormationCombo)),
      ships(items.Get<s9::ui::ComboBox>(kUnitShipsCombo)),
      arrival(items.Get<s9::ui::Edit>(kUnitArrivalEdit)),
      troops(items.Get<s9::ui::Edit>(kUnitTroopsEdit)),
      wounded(items.Get<s9::ui::Edit>(kUnitWoundedEdit)),
      morale(items.Get<s9::ui::Edit>(kUnitMoraleEdit)),
      allMaximum(items.Get<s9::ui::Button>(kUnitAllMaximumButton)),
      confirm(items.Get<s9::ui::Button>(kUnitConfirmButton)),
      extraOrders(items, kUnitExtraOrderBoxes),
      combos(items, kCombos),
      edits(items, kEdits),
      buttons(items, kButtons),
      maximum(items, UnitMaximumPresets()) {}

}  // namespace savewright
