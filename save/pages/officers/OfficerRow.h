#pragma once
// The fifteen cells of an officer's line in the officers list (1066).
#include <array>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "save/pages/officers/OfficerPlace.h"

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
// The same into `cells` (made fifteen), kept from one fill to the next: a
// refill after an undo finds most lines as they were, and a fill names each
// officer up to three times, from every officer's display name made once for
// the whole list. A line is made again when its record's bytes or the place
// they name changed; the texts it takes from elsewhere (the officer's,
// parent's and clan head's names, the force's name) are checked against
// their sources on every fill. A cell already holding its text is left as it
// is, so the lines the last fill left cost little to write over.
class OfficerLineCache {
 public:
  void Write(const SaveDocument& document, const ActiveForceList& forces, int officer,
             const std::vector<std::string>& names, std::vector<std::string>& cells);

 private:
  struct Line {
    bool made = false;
    s9::Bytes record;
    OfficerPlace place;
    int parent = 0;
    int family = 0;
    OfficerCells cells;
  };
  int officerCount_ = 0;
  std::vector<Line> lines_;
};

}  // namespace savewright
