/*
 * Turns stored force values into the radio row and list texts that the forces page shows, reading
 * the tables without changing them.
 */
#include "scenario/pages/forces/ForceItems.h"

#include "common/Format.h"
#include "common/Gbk.h"

namespace scenwright {

int AllianceItem(std::uint8_t state) {
  for (int i = 0; i < kAllianceChoiceCount; ++i)
    if (kAllianceValues[i] == state) return i;
  return -1;
}

std::string AllianceLabel(std::uint8_t state) {
  switch (state) {
    case 16:
      return "参加";
    case 48:
      return "盟主";
    case 64:
      return "对象";
    default:
      return "----";
  }
}

std::string OfficerRowText(const std::string& name) {
  // The prefix takes 2 of the 10 bytes, which leaves 8 for the name.
  return s9::CutToWidth(". " + name, 10);
}

std::string ForceRowText(const ScenarioTables& tables, int force) {
  const int ruler = tables.ForceIndex[force].ruler;
  // A stored 0xFFFF also ends here, before it could be used as an index into OfficerIndex.
  if (ruler >= kNoOfficer) return ". < 空 >  ";
  return OfficerRowText(tables.OfficerIndex[ruler].name);
}

std::string DiplomacyLineText(const ScenarioTables& tables, int shown, int force,
                              const std::string& forceRow) {
  // Both forms are three characters wide, so the columns line up: 7 becomes "  7".
  const std::string friendship =
      force == shown ? std::string(" --")
                     : s9::Format("%3d", tables.ForceIndex[shown].friendship[force]);
  return forceRow + " " + friendship + "  " + AllianceLabel(tables.ForceIndex[force].alliance);
}

}  // namespace scenwright
