#pragma once
// The pages' fixed choice lists whose rows name stored values, in the order
// the pages list them. The pages show them; the field table names values by
// them, so a page's list and the table cannot disagree.
#include <array>

#include "common/FieldTable.h"

namespace savewright::data {

// The units page's kind list: a unit acts as a unit or as a single officer.
extern const std::array<s9::ValueName, 2> kUnitKindRows;
// The units page's status list; 255 stands for a status the game never set.
extern const std::array<s9::ValueName, 10> kUnitStatusRows;
// The units page's target type and object type lists: the same codes for both.
extern const std::array<s9::ValueName, 7> kUnitTargetTypeRows;
// The cities page's merchant list.
extern const std::array<s9::ValueName, 3> kCityMerchantRows;
// The forces page's control, delegation policy and target type lists; a
// policy's entry index is its value.
extern const std::array<s9::ValueName, 2> kForceControlRows;
extern const std::array<s9::ValueName, 4> kForceDelegationRows;
extern const std::array<s9::ValueName, 4> kForceTargetTypeRows;
// The officers page's sex words, by the sex bit.
extern const std::array<s9::ValueName, 2> kOfficerSexRows;
// The treasures page's unearthed list.
extern const std::array<s9::ValueName, 3> kTreasureUnearthedRows;

}  // namespace savewright::data
