/*
 * Groups officers into units by their stored place, and names a unit after its leader.
 */
#include "save/pages/units/UnitMembers.h"

#include "common/Gbk.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"

namespace savewright {

void CollectUnitMembers(const SaveDocument& document, std::vector<UnitMembers>& units) {
  units.resize(kListedUnitCount);
  for (UnitMembers& unit : units) {
    unit.members.clear();
    unit.leader = -1;
  }
  for (int officer = 0; officer < document.OfficerCount(); ++officer) {
    const ConstSaveOfficer record = document.Officer(officer);
    // Place 250 gives unit 0 and 1049 unit 799; city and district places turn negative.
    const int unit = record.Place() - kFirstUnitPlace;
    if (unit < 0 || unit >= kListedUnitCount) continue;
    UnitMembers& entry = units[unit];
    // A sixth officer is dropped before its leader mark is looked at.
    if (static_cast<int>(entry.members.size()) >= kMaxUnitMembers) continue;
    entry.members.push_back(officer);
    if (record.IsGeneral()) entry.leader = officer;
  }
}

std::string UnitName(const SaveDocument& document, int leader) {
  if (leader < 0) return {};
  // A ten-byte name loses the two-byte "队", since 12 exceeds 11.
  return s9::CutToWidth(OfficerDisplayName(document, leader) + "队", kUnitNameBytes);
}

}  // namespace savewright
