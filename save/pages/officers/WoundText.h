#pragma once
// How the officers page words a wound level (0-15): "良 [0]", "轻伤 [3]",
// "重伤 [9]".
#include <string>

namespace savewright {

std::string WoundText(int level);

}  // namespace savewright
