/*
 * Fills a combo from a field's named values, behind the rows the combo already has.
 */
#include "save/shell/FieldChoices.h"

#include <string>

#include "save/shell/ControlUtilities.h"

namespace savewright {

void AddValueRows(s9::ui::ComboBox& combo, const s9::Field& field) {
  for (const s9::ValueName& row : field.values())
    ComboAddEntry(combo, combo.Count(), row.value, std::string(row.name));
}

}  // namespace savewright
