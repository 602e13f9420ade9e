/*
 * Carries numbers between a page's edits and a record, one pass for each direction.
 */
#include "save/shell/FieldEdits.h"

#include "save/shell/ControlUtilities.h"

namespace savewright {

void ShowFieldEdits(std::span<const FieldEdit> edits,
                    const s9::Record<const std::uint8_t>& record) {
  for (const FieldEdit& e : edits) SetNumberText(e.edit, record.Get(e.field));
}

// When two pairs name the same field, the later enabled edit wins.
void WriteFieldEdits(std::span<const FieldEdit> edits, const s9::Record<std::uint8_t>& record) {
  for (const FieldEdit& e : edits)
    if (e.edit.Enabled()) record.Set(e.field, GetControlBits(e.edit));
}

}  // namespace savewright
