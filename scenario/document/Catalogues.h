#pragma once
// Catalogue lookups by number. Each name comes at its catalogue's width,
// space-filled where the catalogue fills (so list columns line up); callers
// keep the number within the catalogue.
#include <string>

namespace scenwright {

inline constexpr int kProvinceCount = 15;
inline constexpr int kStatusCount = 10;
inline constexpr int kTacticNameCount = 31;
inline constexpr int kDistrictBuildingCount = 18;
inline constexpr int kFormationColumnCount = 7;
inline constexpr int kFormationRowCount = 21;
inline constexpr int kRulerRankRowCount = 10;

std::string OfficerName(int officer);            // 8 bytes, space-filled
std::string CityName(int city);                  // 4 bytes ("蓟  ")
std::string DistrictName(int district);          // 6 bytes ("壶    ")
std::string ProvinceName(int province);          // 4 bytes, 14 = "----"
std::string StatusName(int status);              // 6 bytes ("君主  ")
std::string TacticName(int tactic);              // 4 bytes
std::string DistrictBuildingName(int kind);      // 4 bytes ("阵  ")
std::string FormationColumnHeading(int column);  // 4 bytes
std::string FormationRowHeading(int row);        // 4 bytes
std::string RulerRankRowHeading(int row);        // 6 bytes ("王    ")
std::string RulerRankColumnHeading(int column);  // column 1 or 2

}  // namespace scenwright
