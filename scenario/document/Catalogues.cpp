/*
 * Turns a catalogue number into its display text: each function picks the name from a fixed table
 * and, where the catalogue fills, pads it with spaces to a byte width.
 */
#include "scenario/document/Catalogues.h"

#include "common/Gbk.h"
#include "common/OfficerNames.h"
#include "scenario/document/CatalogueData.h"

namespace scenwright {

std::string OfficerName(int officer) {
  return s9::PadToWidth(s9::OfficerNames().at(officer), 8);
}
std::string CityName(int city) {
  // The width counts two bytes for a Chinese character, not the three of UTF-8, so "蓟" gets two
  // spaces to reach 4.
  return s9::PadToWidth(data::kCityNames.at(city), 4);
}
std::string DistrictName(int district) {
  return s9::PadToWidth(data::kDistrictNames.at(district), 6);
}
std::string ProvinceName(int province) {
  return data::kProvinceNames.at(province);
}
std::string StatusName(int status) {
  return s9::PadToWidth(data::kStatusNames.at(status), 6);
}
std::string TacticName(int tactic) {
  return data::kTacticNames.at(tactic);
}
std::string DistrictBuildingName(int kind) {
  return s9::PadToWidth(data::kDistrictBuildingNames.at(kind), 4);
}
std::string FormationColumnHeading(int column) {
  return data::kFormationColumnHeadings.at(column);
}
std::string FormationRowHeading(int row) {
  return data::kFormationRowHeadings.at(row);
}
std::string RulerRankRowHeading(int row) {
  return s9::PadToWidth(data::kRulerRankRowHeadings.at(row), 6);
}
std::string RulerRankColumnHeading(int column) {
  // Columns count from 1: 1 reads entry 0 and 2 reads entry 1, while 0 becomes a huge index and
  // at() throws.
  return data::kRulerRankColumnHeadings.at(column - 1);
}

}  // namespace scenwright
