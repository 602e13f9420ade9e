/*
 * Fills a combo with the listed forces and a closing row for none.
 */
#include "save/shell/ForceEntries.h"

#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

void AddForceEntriesAndNone(s9::ui::ComboBox& combo, const ActiveForceList& forces,
                            std::int64_t noneData) {
  for (const ActiveForce& force : forces.Entries())
    ComboAddEntry(combo, combo.Count(), force.force, force.name);
  // Added after the loop, so it is the sole new row when no force is listed.
  ComboAddEntry(combo, combo.Count(), noneData, "无");
}

}  // namespace savewright
