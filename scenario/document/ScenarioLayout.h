#pragma once
// Where each block of a scenario file lies. Entry k of a block starts at
// First + k * Size. The file is edited in place: nothing is parsed, nothing
// moves. The fields inside the entries are in ScenarioFields.h.
#include <cstddef>

namespace scenwright {

inline constexpr std::size_t kScenarioFileSize = 719714;

struct BlockLayout {
  std::size_t first;  // offset of entry 0
  std::size_t size;   // bytes per entry
  int count;          // entries
  constexpr std::size_t Entry(int k) const { return first + size * static_cast<std::size_t>(k); }
};

// The header's fields lie before byte 102.
inline constexpr BlockLayout kHeaderBlock{0, 102, 1};
inline constexpr BlockLayout kBuildingBlock{324, 28, 17};
inline constexpr BlockLayout kTacticBlock{810, 38, 35};
inline constexpr BlockLayout kRulerRankBlock{2368, 14, 9};
inline constexpr BlockLayout kTitleBlock{2502, 18, 77};
inline constexpr BlockLayout kFormationBlock{4224, 32, 26};
inline constexpr BlockLayout kDistrictBlock{565134, 28, 137};
inline constexpr BlockLayout kCityBlock{570742, 56, 50};
inline constexpr BlockLayout kForceBlock{573550, 86, 50};
inline constexpr BlockLayout kTreasureBlock{577864, 22, 100};
inline constexpr BlockLayout kOfficerBlock{612514, 134, 800};

inline constexpr int kCityCount = 50;
inline constexpr int kDistrictCount = 137;
inline constexpr int kForceCount = 50;
inline constexpr int kOfficerCount = 800;
inline constexpr int kTreasureCount = 100;
// Officer numbers from here on mean "no officer".
inline constexpr int kNoOfficer = 800;
// Location values: 0..49 a city, 50..186 district (value - 50).
inline constexpr int kFirstDistrictLocation = 50;
inline constexpr int kLocationCount = kCityCount + kDistrictCount;

}  // namespace scenwright
