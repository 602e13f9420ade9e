#pragma once
// The JSON that dump writes and apply reads:
//   {"file": PATH, "type": "extended save", "revision": 152,
//    "records": {"officer": [{"n": 326, "name": "曹操", "fields": {"war": 90, ...}}, ...]}}
// "name" is for people and is not applied; "fields" holds every named field.
#include <string>
#include <utility>
#include <vector>

#include "tools/wright/GameFile.h"
#include "tools/wright/Records.h"

namespace wright {

std::string DumpDocumentJson(const GameFile& file,
                             const std::vector<std::pair<KindInUse, std::vector<int>>>& picks);

}  // namespace wright
