/*
 * Scans the officer slots once in ascending order; an empty slot is passed over below the soldiers
 * but ends the scan among them.
 */
#include "save/pages/units/OfficerChoices.h"

#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"

namespace savewright {

std::vector<int> OfficerChoices(const SaveDocument& document) {
  std::vector<int> officers;
  for (int officer = 0; officer < document.OfficerCount(); ++officer) {
    const bool empty = officer >= kFirstNewOfficer && document.Officer(officer).IsEmptySlot();
    if (empty && officer >= kFirstSoldier) break;
    if (!empty) officers.push_back(officer);
  }
  return officers;
}

}  // namespace savewright
