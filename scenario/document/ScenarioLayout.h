#pragma once
// Where each block of a scenario file lies. Entry k of a block starts at
// First + k * Size. The file is edited in place, so these numbers are the
// whole format: nothing is parsed, nothing moves.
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

// Header fields, offsets from the start of the file.
namespace header {
inline constexpr std::size_t kDefaultScenario = 40;  // u8
inline constexpr std::size_t kAgeLimit = 43;         // u8, 1 = on
inline constexpr std::size_t kStartDate = 44;        // u16, days from year 130
inline constexpr std::size_t kAllianceTerm = 46;     // u8, ten-day periods
inline constexpr std::size_t kCityOwners = 52;       // 50 x u8, 0xFF = none
}  // namespace header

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

// Field offsets inside entries, as the fills read them.
namespace force {
inline constexpr std::size_t kGold = 0;          // i32
inline constexpr std::size_t kFood = 4;          // i32
inline constexpr std::size_t kAlliance = 8;      // u8
inline constexpr std::size_t kCountry = 16;      // u16
inline constexpr std::size_t kRuler = 18;        // u16
inline constexpr std::size_t kEventFame = 20;    // u16
inline constexpr std::size_t kCurrentFame = 22;  // u16
inline constexpr std::size_t kRank = 26;         // u8
inline constexpr std::size_t kTactics = 30;      // 4 bytes
inline constexpr std::size_t kFriendship = 36;   // 50 x u8
}  // namespace force

namespace city {
inline constexpr std::size_t kMerchant = 0;       // u8, with a twin at 1
inline constexpr std::size_t kPopulation = 4;     // u24
inline constexpr std::size_t kConscripts = 8;     // u24
inline constexpr std::size_t kTroops = 12;        // u24
inline constexpr std::size_t kProvince = 22;      // u8
inline constexpr std::size_t kOwner = 28;         // u16, read as its low byte
inline constexpr std::size_t kSupport = 30;       // u16
inline constexpr std::size_t kIncomeLimit = 32;   // u16
inline constexpr std::size_t kHarvestLimit = 34;  // u16
inline constexpr std::size_t kIncome = 36;        // u16
inline constexpr std::size_t kHarvest = 38;       // u16
inline constexpr std::size_t kDurability = 40;    // u16
inline constexpr std::size_t kDurabilityLimit = 42;
inline constexpr std::size_t kX = 44;
inline constexpr std::size_t kY = 46;
inline constexpr std::size_t kTerrain = 48;
inline constexpr std::size_t kRockfall = 54;  // 0x80 = yes
inline constexpr std::size_t kArchery = 55;   // 1 = yes
}  // namespace city

namespace district {
inline constexpr std::size_t kGarrison = 0;  // u24
inline constexpr std::size_t kBuilding = 6;  // u16, read as its low byte
inline constexpr std::size_t kOwner = 12;    // u16, read as its low byte
inline constexpr std::size_t kCity = 14;     // u8
inline constexpr std::size_t kDurability = 16;
inline constexpr std::size_t kX = 18;
inline constexpr std::size_t kY = 20;
inline constexpr std::size_t kRockfall = 26;
inline constexpr std::size_t kArchery = 27;
}  // namespace district

namespace officer {
inline constexpr std::size_t kDebut = 18;  // u8, year - 130
inline constexpr std::size_t kBirth = 20;  // u8, year - 130
inline constexpr std::size_t kLocation = 24;
inline constexpr std::size_t kStatus = 28;
inline constexpr std::size_t kLeadership = 30;
inline constexpr std::size_t kWar = 32;
inline constexpr std::size_t kIntelligence = 34;
inline constexpr std::size_t kPolitics = 36;
inline constexpr std::size_t kTitle = 38;
inline constexpr std::size_t kCompatibility = 48;
inline constexpr std::size_t kRighteousness = 50;
inline constexpr std::size_t kAmbition = 52;
inline constexpr std::size_t kPersonality = 54;
inline constexpr std::size_t kProficiency = 56;  // 9 x u16
inline constexpr std::size_t kLoyalty = 78;      // 50 x u8
inline constexpr std::size_t kTactics = 128;     // 4 bytes
}  // namespace officer

namespace treasure {
inline constexpr std::size_t kPicture = 0;
inline constexpr std::size_t kKind = 2;
inline constexpr std::size_t kLoyaltyBonus = 4;
inline constexpr std::size_t kAbilityBonus = 6;
inline constexpr std::size_t kTactic = 8;
inline constexpr std::size_t kHolder = 10;  // u16, 0xFFFF = none
inline constexpr std::size_t kUnearthed = 12;
inline constexpr std::size_t kLocation = 14;
}  // namespace treasure

}  // namespace scenwright
