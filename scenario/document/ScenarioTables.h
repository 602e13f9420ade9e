#pragma once
// The in-memory copies of the scenario that the pages share: names from the
// catalogues and fields copied from the document by the page fills. They
// live as long as the main window; pages read each other's tables here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

struct OfficerRecord {
  std::uint16_t number = 0;
  std::string name;  // 8 bytes for officers 0..799, "无" for the sentinel
  std::uint8_t leadership = 0, war = 0, intelligence = 0, politics = 0;
  std::array<std::uint8_t, kForceCount> loyalty{};
  std::uint8_t location = 0;
  std::uint16_t force = 0;            // owner of the location when FillOfficers ran; 255 none
  std::int16_t birth = 0, debut = 0;  // stored forms, year - 130
  std::uint8_t righteousness = 0, ambition = 0, compatibility = 0, personality = 0;
  std::uint8_t status = 0, title = 0;
  std::array<std::uint16_t, 9> proficiency{};
  std::array<std::uint8_t, 4> tactics{};
};

struct ForceRecord {
  std::int32_t gold = 0, food = 0;
  std::uint8_t alliance = 0;
  std::uint16_t country = 0;
  std::uint16_t ruler = kNoOfficer;  // 800 or more: no ruler
  std::uint16_t eventFame = 0, currentFame = 0;
  std::uint8_t rank = 0;
  std::array<std::uint8_t, 4> tactics{};
  std::array<std::uint8_t, kForceCount> friendship{};
};

struct CityRecord {
  std::string name;          // 4 bytes
  std::uint8_t owner = 255;  // 0..49, 255 none
  std::uint32_t population = 0, conscripts = 0, troops = 0;
  std::uint16_t province = 0, support = 0;
  std::uint16_t incomeLimit = 0, harvestLimit = 0, durabilityLimit = 0;
  std::uint16_t income = 0, harvest = 0, durability = 0;
  std::uint16_t x = 0, y = 0, terrain = 0;
  std::uint8_t merchant = 0;  // 0/1
  std::uint8_t rockfall = 0;  // 128 yes
  std::uint8_t archery = 0;   // 0/1
};

struct DistrictRecord {
  std::string name;  // 6 bytes
  std::uint8_t city = 0;
  std::uint8_t owner = 255;
  std::uint32_t garrison = 0;
  std::uint8_t building = 255;
  std::uint16_t durability = 0, x = 0, y = 0;
  std::uint8_t rockfall = 0, archery = 0;
};

struct TreasureRecord {
  std::uint8_t picture = 0, kind = 0, loyaltyBonus = 0, abilityBonus = 0, tactic = 0;
  std::uint16_t holder = 0xFFFF;  // officer number, 0xFFFF none
  std::uint8_t unearthed = 0, location = 0;
};

struct ScenarioTables {
  std::array<OfficerRecord, kOfficerCount + 1> OfficerIndex;  // 800 = "无"
  std::array<ForceRecord, kForceCount> ForceIndex;
  std::array<CityRecord, kCityCount> CityIndex;
  std::array<DistrictRecord, kDistrictCount> DistrictIndex;
  std::array<TreasureRecord, kTreasureCount> TreasureIndex;
  // Row r of the city page's officer list shows officer CityOfficerRows[r].
  std::vector<std::uint16_t> CityOfficerRows;
};

}  // namespace scenwright
