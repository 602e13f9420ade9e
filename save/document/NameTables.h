#pragma once
// The game's built-in names of the numbers a save stores. Each table is an
// array of fixed-width entries of GBK text as the game holds them; here the
// entries are UTF-8 and `Width()` is the entry's width in GBK bytes (every
// name is shorter, leaving room for its zero). The names are data files
// under save/document/data/.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace savewright {

class NameTable {
 public:
  NameTable(std::vector<std::string> names, std::size_t width)
      : names_(std::move(names)), width_(width) {}

  std::size_t Count() const { return names_.size(); }
  std::size_t Width() const { return width_; }
  // The entry at `index`; the empty text for a number the table lacks.
  std::string_view Name(std::size_t index) const {
    return index < names_.size() ? std::string_view(names_[index]) : std::string_view();
  }
  bool Contains(std::size_t index) const { return index < names_.size(); }
  std::span<const std::string> Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::size_t width_;
};

const NameTable& OfficerNameTable();       // 700 x 10, officer number 0-699
const NameTable& CityNameTable();          // 50 x 6
const NameTable& ProvinceNameTable();      // 15 x 6
const NameTable& DistrictNameTable();      // 137 x 8
const NameTable& FacilityNameTable();      // 17 x 14
const NameTable& RulerRankNameTable();     // 9 x 8
const NameTable& CountryNameTable();       // 20 x 6
const NameTable& TreasureNameTable();      // 100 x 14, treasure number 0-99
const NameTable& TreasureKindNameTable();  // 13 x 12
const NameTable& TacticNameTable();        // 48 x 6
const NameTable& TitleNameTable();         // 76 x 10
const NameTable& StatusNameTable();        // 10 x 8
const NameTable& PersonalityNameTable();   // 4 x 8
const NameTable& FormationNameTable();     // 28 x 8, formations 0-19, ships 20-26, 27 none
const NameTable& CommandNameTable();       // 69 x 16

// CityProvinceTable: the province number of each city (50 unsigned 32-bit
// numbers in the game).
std::span<const std::uint32_t> CityProvinceTable();
// The province of city `city`; -1 for a number outside 0-49.
int CityProvince(int city);

}  // namespace savewright
