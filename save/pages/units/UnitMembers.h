#pragma once
// Who is in a unit: the officers whose place is the unit's (250 + its
// number), scanned in officer-number order, the first five of them; the
// leader is the last of those five that carries the leader mark. A unit is
// named after its leader.
#include <array>
#include <string>
#include <vector>

namespace savewright {

class SaveDocument;

inline constexpr int kListedUnitCount = 800;
inline constexpr int kMaxUnitMembers = 5;
// A unit name fills a slot of 12 bytes with its zero.
inline constexpr std::size_t kUnitNameBytes = 11;

struct UnitMembers {
  std::vector<int> members;  // at most five officer numbers, ascending
  int leader = -1;           // -1: no marked leader among them
};

// Members of units 0-799 (indexed by unit number), from one pass over the
// officers, into `units` (whose storage a caller may keep between calls).
void CollectUnitMembers(const SaveDocument& document, std::vector<UnitMembers>& units);

// "%s队" after the leader's display name, cut to 11 GBK bytes without
// splitting a character; empty without a leader.
std::string UnitName(const SaveDocument& document, int leader);

}  // namespace savewright
