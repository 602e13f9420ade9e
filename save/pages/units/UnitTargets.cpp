// The units page's target and object lists, rebuilt for a type.
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/pages/units/OfficerChoices.h"
#include "save/pages/units/UnitPlaces.h"
#include "save/pages/units/UnitsPage.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

// Rebuilds one combo for a type. The old entries go first, since the same number means a different
// thing under another type.
void UnitsPage::BuildTargetList(s9::ui::ComboBox& combo, int type) {
  ComboClear(combo);
  auto add = [&combo](int value, std::string text) {
    // Inserting at the current count appends, so entries keep their source's order, while the
    // value holds the number to store.
    ComboAddEntry(combo, combo.Count(), value, std::move(text));
  };
  switch (type) {
    case kTargetForce:
      for (const ActiveForce& force : context_.activeForces.Entries()) add(force.force, force.name);
      break;
    case kTargetOfficer:
      for (int officer : OfficerChoices(context_.document))
        add(officer, OfficerDisplayName(context_.document, officer));
      break;
    case kTargetUnit:
      // Uses the names already in unitNames_, so that list must be up to date before this runs.
      for (const NamedUnit& named : unitNames_) add(named.unit, named.name);
      break;
    case kTargetDistrict:
      // The value is the bare district index, without the offset of 50 that unit places add.
      for (std::size_t district = 0; district < DistrictNameTable().Count(); ++district)
        add(static_cast<int>(district), std::string(DistrictNameTable().Name(district)));
      break;
    case kTargetCity:
      for (std::size_t city = 0; city < CityNameTable().Count(); ++city)
        add(static_cast<int>(city), std::string(CityNameTable().Name(city)));
      break;
    default:
      combo.SetEnabled(false);
      // Returns early so that the enabling below is skipped and the combo stays empty and
      // disabled.
      return;
  }
  combo.SetEnabled(true);
}

}  // namespace savewright
