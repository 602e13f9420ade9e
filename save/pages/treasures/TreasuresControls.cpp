/*
 * Binds each control the treasures page works with to a typed reference, looked up by its number
 * in the dialog items.
 */
#include "save/pages/treasures/TreasuresControls.h"

#include "save/pages/treasures/TreasuresLayout.h"

namespace savewright {

// The members are references, so each has to be bound here, and a failed lookup throws before the
// object exists. They point at controls held elsewhere, which must outlive this object. Members
// are bound in the order the struct declares them, and this list keeps the same order.
TreasuresControls::TreasuresControls(const DialogItems& items)
    : list(items.Get<s9::ui::ListView>(kTreasureList)),
      name(items.Get<s9::ui::Label>(kTreasureNameText)),
      owner(items.Get<s9::ui::ComboBox>(kTreasureOwnerCombo)),
      kind(items.Get<s9::ui::ComboBox>(kTreasureKindCombo)),
      unearthed(items.Get<s9::ui::ComboBox>(kTreasureUnearthedCombo)),
      tactic(items.Get<s9::ui::ComboBox>(kTreasureTacticCombo)),
      place(items.Get<s9::ui::ComboBox>(kTreasurePlaceCombo)),
      picture(items.Get<s9::ui::ComboBox>(kTreasurePictureCombo)),
      ability(items.Get<s9::ui::Edit>(kTreasureAbilityEdit)),
      loyalty(items.Get<s9::ui::Edit>(kTreasureLoyaltyEdit)),
      newName(items.Get<s9::ui::Edit>(kNewTreasureNameEdit)),
      newDescription(items.Get<s9::ui::Memo>(kNewTreasureDescriptionEdit)),
      giveAll(items.Get<s9::ui::Button>(kGiveAllButton)),
      giveOwnerless(items.Get<s9::ui::Button>(kGiveOwnerlessButton)),
      confirm(items.Get<s9::ui::Button>(kTreasureConfirmButton)),
      exportFile(items.Get<s9::ui::Button>(kExportButton)),
      importFile(items.Get<s9::ui::Button>(kImportButton)) {}

}  // namespace savewright
