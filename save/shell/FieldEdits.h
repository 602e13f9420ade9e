#pragma once
// A page's number edits, each paired once with the record field it shows:
// the fill and the confirm both walk the same pairs, so they cannot pair an
// edit with different fields.
#include <cstdint>
#include <span>

#include "common/FieldTable.h"
#include "common/Record.h"
#include "common/ui/Edit.h"

namespace savewright {

struct FieldEdit {
  s9::ui::Edit& edit;
  const s9::Field& field;
};

// Each edit shows its field's value ("%d").
void ShowFieldEdits(std::span<const FieldEdit> edits, const s9::Record<const std::uint8_t>& record);
// Each enabled edit's number goes to its field (its low bits, as the field
// keeps them), in the pairs' order; a disabled edit leaves its field as it is.
void WriteFieldEdits(std::span<const FieldEdit> edits, const s9::Record<std::uint8_t>& record);

}  // namespace savewright
