#pragma once
// The game's 800 officer names in officer-number order, as UTF-8 without
// padding (common/data/officer_names.txt, line n = officer n). Both editors
// read them where their numberings agree.
#include <string>
#include <vector>

namespace s9 {

inline constexpr int kOfficerNameCount = 800;

// Always 800 entries; lines missing from the data file read as empty names.
const std::vector<std::string>& OfficerNames();

}  // namespace s9
