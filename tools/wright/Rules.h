#pragma once
// What `check` finds in one file: fields outside their range, and records
// that contradict each other.
#include <string>
#include <vector>

#include "tools/wright/GameFile.h"

namespace wright {

struct Finding {
  std::string record;  // "officer 12 曹操"
  std::string field;   // "war", "loyalty[3]"
  std::string value;   // as stored
  std::string rule;    // what it breaks, and what would be allowed
};

std::vector<Finding> CheckFile(const GameFile& file);

}  // namespace wright
