/*
 * Builds the name tables and the city-to-province list from text held in the program as byte
 * arrays. Each text is split into lines, and for most tables a line's place is the number it
 * names, so inserting or removing a line renumbers what follows. The officer table instead starts
 * from the shared list and lays numbered rows over it. Tables are made on the first call that
 * needs them and shared by reference afterwards.
 */
#include "save/document/NameTables.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "common/OfficerNames.h"

// Used at global scope on purpose: inside the namespace these declarations would name different
// symbols from the global arrays.
#define SAVE_NAME_DATA(table)                         \
  extern const unsigned char kSaveNameData_##table[]; \
  extern const std::size_t kSaveNameData_##table##Size;
SAVE_NAME_DATA(city_names)
SAVE_NAME_DATA(province_names)
SAVE_NAME_DATA(district_names)
SAVE_NAME_DATA(facility_names)
SAVE_NAME_DATA(ruler_rank_names)
SAVE_NAME_DATA(country_names)
SAVE_NAME_DATA(treasure_names)
SAVE_NAME_DATA(treasure_kind_names)
SAVE_NAME_DATA(tactic_names)
SAVE_NAME_DATA(title_names)
SAVE_NAME_DATA(status_names)
SAVE_NAME_DATA(personality_names)
SAVE_NAME_DATA(formation_names)
SAVE_NAME_DATA(command_names)
SAVE_NAME_DATA(officer_name_rows)
SAVE_NAME_DATA(city_provinces)
#undef SAVE_NAME_DATA

namespace savewright {
namespace {

// The size travels separately because an array declared without a bound has no sizeof here. The
// result is a view of the array, not a copy.
std::string_view Text(const unsigned char* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// "a\r\n\nb\n" gives "a", "" and "b": an empty line keeps its number, while the closing newline
// adds no entry.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

#define SAVE_NAME_TABLE(Function, table, width)                                                   \
  const NameTable& Function() {                                                                   \
    static const NameTable names(Lines(Text(kSaveNameData_##table, kSaveNameData_##table##Size)), \
                                 width);                                                          \
    return names;                                                                                 \
  }

}  // namespace

SAVE_NAME_TABLE(CityNameTable, city_names, 6)
SAVE_NAME_TABLE(ProvinceNameTable, province_names, 6)
SAVE_NAME_TABLE(DistrictNameTable, district_names, 8)
SAVE_NAME_TABLE(FacilityNameTable, facility_names, 14)
SAVE_NAME_TABLE(RulerRankNameTable, ruler_rank_names, 8)
SAVE_NAME_TABLE(CountryNameTable, country_names, 6)
SAVE_NAME_TABLE(TreasureNameTable, treasure_names, 14)
SAVE_NAME_TABLE(TreasureKindNameTable, treasure_kind_names, 12)
SAVE_NAME_TABLE(TacticNameTable, tactic_names, 6)
SAVE_NAME_TABLE(TitleNameTable, title_names, 10)
SAVE_NAME_TABLE(StatusNameTable, status_names, 8)
SAVE_NAME_TABLE(PersonalityNameTable, personality_names, 8)
SAVE_NAME_TABLE(FormationNameTable, formation_names, 8)
SAVE_NAME_TABLE(CommandNameTable, command_names, 16)
#undef SAVE_NAME_TABLE

namespace {

constexpr std::size_t kSaveOfficerNames = 700;

// The shared officer list gives the names; the rows this editor pins
// ("number name" lines) stand where they are, whatever the shared list says.
std::vector<std::string> SaveOfficerNames() {
  const std::vector<std::string>& shared = s9::OfficerNames();
  // At most 700 shared names are copied, and the resize fills a shorter list with empty names, so
  // any number below 700 can be written by index below.
  std::vector<std::string> names(shared.begin(),
                                 shared.begin() + std::min(shared.size(), kSaveOfficerNames));
  names.resize(kSaveOfficerNames);
  for (const std::string& row :
       Lines(Text(kSaveNameData_officer_name_rows, kSaveNameData_officer_name_rowsSize))) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(row.data(), row.data() + row.size(), number);
    // A row "12 X" sets entry 12 to "X". The end test comes before the read of *end, which would
    // otherwise pass the row's last character. A later row for the same number replaces an earlier
    // one.
    if (error != std::errc() || end == row.data() + row.size() || *end != ' ') continue;
    if (number < kSaveOfficerNames) names[number] = std::string(end + 1, row.data() + row.size());
  }
  return names;
}

// Province numbers of the cities 0-49, one a line.
std::vector<std::uint32_t> CityProvinces() {
  std::vector<std::uint32_t> provinces;
  for (const std::string& line :
       Lines(Text(kSaveNameData_city_provinces, kSaveNameData_city_provincesSize))) {
    // from_chars leaves n alone when it fails, so an unreadable line gives 0 and the cities after
    // it keep their places.
    std::uint32_t n = 0;
    std::from_chars(line.data(), line.data() + line.size(), n);
    provinces.push_back(n);
  }
  return provinces;
}

// CityProvinceTable hands out a span into this vector, so it has to be a static that outlives the
// call and is not changed afterwards.
const std::vector<std::uint32_t>& CityProvincesOnce() {
  static const std::vector<std::uint32_t> provinces = CityProvinces();
  return provinces;
}

}  // namespace

const NameTable& OfficerNameTable() {
  static const NameTable names(SaveOfficerNames(), 10);
  return names;
}

std::span<const std::uint32_t> CityProvinceTable() {
  return CityProvincesOnce();
}

int CityProvince(int city) {
  const auto& provinces = CityProvincesOnce();
  // The upper limit is the number of lines read, not a fixed 50.
  if (city < 0 || static_cast<std::size_t>(city) >= provinces.size()) return -1;
  return static_cast<int>(provinces[static_cast<std::size_t>(city)]);
}

}  // namespace savewright
