/*
 * Formats the rows of the district list and its officer list from the shared tables. A district's
 * line follows its city and its owner's ruler into other tables, and numbers out of range become
 * dashes of equal width.
 */
#include "scenario/pages/districts/DistrictLine.h"

#include "common/Format.h"
#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"

namespace scenwright {
namespace {

// Kinds up to 9 show garrison and durability, 10 to 16 durability alone, and higher values such as
// 255 no building.
constexpr int kLastGarrisonKind = 9;  // kinds above hold no garrison
constexpr int kLastKind = 16;
constexpr std::uint8_t kRockfallYes = 128;

}  // namespace

std::string DistrictLineText(const ScenarioTables& tables, int district) {
  const DistrictRecord& d = tables.DistrictIndex[district];
  std::string line = s9::CutToWidth(". " + d.name, 8);
  // The stored "no city" value is 50, which this test catches before CityIndex is read.
  if (d.city >= kCityCount)
    line += " ----";
  else {
    // Appended piece by piece: GCC 12 warns falsely about " " + a string.
    line += ' ';
    line += s9::CutToWidth(tables.CityIndex[d.city].name, 4);
  }
  if (d.owner >= kForceCount || tables.ForceIndex[d.owner].ruler >= kNoOfficer)
    line += " ----    ";
  else {
    line += ' ';
    line += s9::PadToWidth(tables.OfficerIndex[tables.ForceIndex[d.owner].ruler].name, 8);
  }
  // After the building name both formats add 12 bytes, so durability stays in its column whether
  // or not a garrison is printed.
  if (d.building <= kLastGarrisonKind)
    line += s9::Format(" %s %6u %4u", DistrictBuildingName(d.building).c_str(), d.garrison,
                       unsigned{d.durability});
  else if (d.building <= kLastKind)
    line += s9::Format(" %s   ---- %4u", DistrictBuildingName(d.building).c_str(),
                       unsigned{d.durability});
  else
    line += " ----   ---- ----";
  // Compares with the exact value, so a flag of 1 shows as "--".
  line += d.rockfall == kRockfallYes ? " 落" : " --";
  line += d.archery == 1 ? " 射" : " --";
  line += s9::Format(" %3u %3u", unsigned{d.x}, unsigned{d.y});
  return line;
}

// Name and status share 14 bytes: an 8-byte name and the 6-byte "----  " just fit, and anything
// longer loses the end of the status.
std::string DistrictOfficerLineText(const OfficerRecord& officer) {
  const std::string status =
      officer.status < kStatusCount ? StatusName(officer.status) : std::string("----  ");
  return s9::CutToWidth(officer.name + status, 14) + s9::Format("%3d%3d%3d%3d", officer.leadership,
                                                                officer.war, officer.intelligence,
                                                                officer.politics);
}

}  // namespace scenwright
