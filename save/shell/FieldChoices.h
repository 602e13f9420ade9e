#pragma once
// A combo box whose rows are a field's named values, in the order the field
// names them, each row holding its value: the page's list and the field
// table's names are one list.
#include "common/FieldTable.h"
#include "common/ui/ComboBox.h"

namespace savewright {

// Appends one row per named value of `field`.
void AddValueRows(s9::ui::ComboBox& combo, const s9::Field& field);

}  // namespace savewright
