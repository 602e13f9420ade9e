/*
 * Builds the fixed-width texts for the city list, its officer list and the city rows on other
 * pages. The functions only read the tables, so callers must update CityIndex first and pass a
 * valid city.
 */
#include "scenario/pages/cities/CityLine.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"

namespace scenwright {
namespace {

constexpr std::uint8_t kRockfallYes = 0x80;
constexpr std::uint8_t kMerchantYes = 1;
constexpr int kNoProvince = kProvinceCount - 1;  // the "----" entry

}  // namespace

// Each "none" text is as wide as what it replaces: the owner column is a space, 8 bytes of name
// and a space, and its dashes also fill 10.
std::string CityLineText(const ScenarioTables& tables, int city) {
  const CityRecord& c = tables.CityIndex[city];
  // The ". " takes two of the 6 bytes, leaving room for two Chinese characters.
  std::string line = s9::CutToWidth(". " + c.name, 6);
  // Appended piece by piece: GCC 12 warns falsely about " " + a string.
  line += ' ';
  line += ProvinceName(std::min<int>(c.province, kNoProvince));
  const int owner = c.owner;
  // The range test comes first so that ForceIndex is not read with 255. A force without a ruler
  // also shows dashes.
  if (owner >= kForceCount || tables.ForceIndex[owner].ruler >= kNoOfficer)
    line += " ----     ";
  else {
    line += ' ';
    line += s9::PadToWidth(tables.OfficerIndex[tables.ForceIndex[owner].ruler].name, 8);
    line += ' ';
  }
  line += s9::Format("%6u %6u %4u %4u %4u ", c.population, c.troops, unsigned{c.incomeLimit},
                     unsigned{c.harvestLimit}, unsigned{c.durabilityLimit});
  line += c.merchant == kMerchantYes ? "商" : "--";
  line += c.rockfall == kRockfallYes ? " 落" : " --";
  return line;
}

std::string CityOfficerLineText(const OfficerRecord& officer) {
  const std::string status =
      officer.status < kStatusCount ? StatusName(officer.status) : std::string("----  ");
  // The name gets at most 9 bytes and name plus status at most 15, so a long name cannot push the
  // abilities aside.
  std::string line = s9::CutToWidth(s9::CutToWidth(officer.name + " ", 9) + status, 15);
  line += s9::Format("%3d%3d%3d%3d", officer.leadership, officer.war, officer.intelligence,
                     officer.politics);
  return line;
}

std::string CityItemText(const ScenarioTables& tables, int city) {
  return s9::CutToWidth(". " + tables.CityIndex[city].name, 6);
}

}  // namespace scenwright
