#pragma once
// Offering the listed forces in a combo, the way every page's owner and
// force combos do.
#include <cstdint>

#include "common/ui/ComboBox.h"

namespace savewright {

class ActiveForceList;

// Appends each listed force (data: its force record), then "无" carrying
// `noneData`, the number a field holds for no force.
void AddForceEntriesAndNone(s9::ui::ComboBox& combo, const ActiveForceList& forces,
                            std::int64_t noneData);

}  // namespace savewright
