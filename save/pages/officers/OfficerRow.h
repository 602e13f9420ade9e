#pragma once
// The fifteen cells of an officer's line in the officers list (1066).
#include <array>
#include <string>
#include <vector>

namespace savewright {

class ActiveForceList;
class SaveDocument;

// Years are stored as year - 130, modulo 256.
inline constexpr int kYearBase = 130;

inline constexpr int kOfficerColumnCount = 15;
using OfficerCells = std::array<std::string, kOfficerColumnCount>;

// 0 name, 1 place, 2 the owning force's name, 3-6 leadership, war,
// intelligence, politics, 7 their sum, 8 status, 9 birth year, 10 year of
// service, 11 parent, 12 clan head, 13 compatibility, 14 title.
OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer);
// The same into `cells` (made fifteen), each text written over the one
// there, from every officer's display name made once for a whole list: a
// fill names each officer up to three times, in the lines the last fill left.
void WriteOfficerCells(const SaveDocument& document, const ActiveForceList& forces, int officer,
                       const std::vector<std::string>& names, std::vector<std::string>& cells);

}  // namespace savewright
