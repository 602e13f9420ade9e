#pragma once
// The fifteen cells of an officer's line in the officers list (1066).
#include <array>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "save/document/SaveForce.h"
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
// The same into a list's rows, kept from one fill to the next: a refill
// after an undo finds most lines as they were, and a fill names each officer
// up to three times, from every officer's display name made once for the
// whole list. A line is made again when its record's bytes or its place
// changed, or a name or force name it shows changed since it was made.
// Lines are kept from the second fill on: the first writes them straight in.
class OfficerLineCache {
 public:
  // At the start of each fill, with every officer's display name.
  void Update(const SaveDocument& document, const ActiveForceList& forces,
              const std::vector<std::string>& names);
  // The officer's line into `cells` (made fifteen), each text written over
  // the one there; the document, forces and names as at the last Update.
  void Write(const SaveDocument& document, const ActiveForceList& forces, int officer,
             const std::vector<std::string>& names, std::vector<std::string>& cells);

 private:
  struct Line {
    bool made = false;
    int officerCount = 0;  // the document's, which says which numbers name an officer
    s9::Bytes record;
    OfficerPlace place;
    int parent = 0;
    int family = 0;
    // When the officer's, parent's and clan head's names and the force's
    // name last changed, as the line was made.
    std::array<unsigned, 3> nameVersions{};
    unsigned forceVersion = 0;
    OfficerCells cells;
  };
  int officerCount_ = 0;
  bool filled_ = false;
  bool keeping_ = false;  // from the second fill on
  std::vector<Line> lines_;
  // The names and force names of the last fill, and how often each changed.
  std::vector<std::string> names_;
  std::vector<unsigned> nameVersions_;
  std::array<std::string, SaveForce::kForceCount> forceTexts_;
  std::array<unsigned, SaveForce::kForceCount> forceVersions_{};
};

}  // namespace savewright
