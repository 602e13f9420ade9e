#pragma once
// Every field of a scenario file's records: offset in the block entry (the
// header's from the start of the file), width, and the values the game and
// the pages use. The record views read and write through these constants;
// ScenarioFieldTable() lists them for tools and scripts.
#include <cstddef>
#include <span>

#include "common/FieldTable.h"

namespace scenwright {

// Value names: the catalogues' and the pages' own choice lists.
std::span<const s9::ValueName> TacticCategoryValues();
std::span<const s9::ValueName> TitleClassValues();
std::span<const s9::ValueName> PersonalityValues();
std::span<const s9::ValueName> StatusValues();
std::span<const s9::ValueName> TitleValues();
std::span<const s9::ValueName> ProvinceValues();
std::span<const s9::ValueName> AllianceValues();
std::span<const s9::ValueName> RulerRankValues();
std::span<const s9::ValueName> CountryValues();
std::span<const s9::ValueName> BuildingKindValues();
std::span<const s9::ValueName> DistrictCityValues();
std::span<const s9::ValueName> TreasurePictureValues();
std::span<const s9::ValueName> TreasureKindValues();
std::span<const s9::ValueName> TreasureTacticValues();
// The places as each page spells its cities: 0-49 a city, 50-186 a district.
std::span<const s9::ValueName> TreasurePlaceValues();
std::span<const s9::ValueName> OfficerPlaceValues();

namespace fields {
using s9::Array;
using s9::Flags;
using s9::Named;
using s9::Number;
using s9::Signed;
using s9::Unsigned;

namespace header {
inline constexpr s9::Field kDefaultScenario = Number("default_scenario", 40, 1, 0, 99);
// 1: the age limit is lifted; any other value reads as no
inline constexpr s9::Field kAgeLimit = Number("age_limit", 43, 1, 0, 1);
// days from the first day of year 130, in 360-day years
inline constexpr s9::Field kStartDate = Unsigned("start_date", 44, 2);
// ten-day periods
inline constexpr s9::Field kAllianceTerm = Unsigned("alliance_term", 46, 1);
// owner force of each city; 255 none
inline constexpr s9::Field kCityOwner = Array(Unsigned("city_owner", 52, 1), 50, 1);
}  // namespace header

namespace building {
inline constexpr s9::Field kCost = Number("cost", 0, 2, 0, 60000);
inline constexpr s9::Field kDurability = Number("durability", 2, 2, 0, 9999);
// wounded healed per ten-day period, in units of 200
inline constexpr s9::Field kHealing = Unsigned("healing", 12, 1);
}  // namespace building

namespace tactic {
inline constexpr s9::Field kCategory = Named(Number("category", 0, 1, 0, 8), TacticCategoryValues);
// tactics 0-30 only
inline constexpr s9::Field kExperience = Number("experience", 2, 2, 0, 9999);
// tactics 0-11 and 31-34 only
inline constexpr s9::Field kPower = Unsigned("power", 8, 1);
}  // namespace tactic

namespace ruler_rank {
inline constexpr s9::Field kTroopLimit = Number("troop_limit", 0, 2, 0, 60000);
inline constexpr s9::Field kReputation = Number("reputation", 12, 2, 0, 60000);
}  // namespace ruler_rank

namespace title {
inline constexpr s9::Field kTroops = Number("troops", 0, 2, 1, 60000);
inline constexpr s9::Field kClass = Named(Number("class", 10, 1, 0, 8), TitleClassValues);
// per ten-day period
inline constexpr s9::Field kSalary = Number("salary", 12, 2, 0, 60000);
// bit 0 leadership, 1 war, 2 intelligence, 3 politics
inline constexpr s9::Field kAbilities = Number("abilities", 14, 1, 0, 15);
// added to each raised ability
inline constexpr s9::Field kBonus = Unsigned("bonus", 16, 1);
}  // namespace title

namespace formation {
inline constexpr s9::Field kVersusUnits = Unsigned("versus_units", 6, 2);
inline constexpr s9::Field kVersusDefenders = Unsigned("versus_defenders", 8, 2);
inline constexpr s9::Field kVersusCities = Unsigned("versus_cities", 10, 2);
inline constexpr s9::Field kDefence = Unsigned("defence", 12, 2);
inline constexpr s9::Field kMobility = Unsigned("mobility", 14, 2);
inline constexpr s9::Field kViewDistance = Number("view_distance", 16, 1, 0, 8);
inline constexpr s9::Field kViewRange = Number("view_range", 18, 1, 0, 8);
inline constexpr s9::Field kCost = Unsigned("cost", 20, 2);
// the cells occupied, in the order entered: 0-8, 255 an empty slot
inline constexpr s9::Field kSlot = Array(Number("slot", 24, 1, 0, 8), 5, 1);
// read with the slots (0-8 marks a cell too), never written
inline constexpr s9::Field kSlotExtra = Number("slot_extra", 29, 1, 0, 8);
}  // namespace formation

namespace force {
inline constexpr s9::Field kGold = Signed("gold", 0, 4, 0, 200'000'000);
inline constexpr s9::Field kFood = Signed("food", 4, 4, 0, 200'000'000);
inline constexpr s9::Field kAlliance = Named(Unsigned("alliance", 8, 1), AllianceValues);
// 0-19; 65535 none
inline constexpr s9::Field kCountry = Named(Unsigned("country", 16, 2), CountryValues);
// officer number; 65535 none (an empty force)
inline constexpr s9::Field kRuler = Unsigned("ruler", 18, 2);
inline constexpr s9::Field kEventFame = Number("event_fame", 20, 2, 0, 60000);
inline constexpr s9::Field kCurrentFame = Number("current_fame", 22, 2, 0, 60000);
inline constexpr s9::Field kRank = Named(Number("rank", 26, 1, 0, 8), RulerRankValues);
inline constexpr s9::Field kTactics = Flags("tactics", 30, 31);
// toward force 0-49; the force's own byte is never changed
inline constexpr s9::Field kFriendship = Array(Unsigned("friendship", 36, 1), 50, 1);
}  // namespace force

namespace city {
// 1 yes, 0 no; written together with its twin
inline constexpr s9::Field kMerchant = Number("merchant", 0, 1, 0, 1);
inline constexpr s9::Field kMerchantTwin = Number("merchant_twin", 1, 1, 0, 1);
inline constexpr s9::Field kPopulation = Number("population", 4, 3, 0, 999'999);
inline constexpr s9::Field kConscripts = Number("conscripts", 8, 3, 0, 999'999);
inline constexpr s9::Field kTroops = Number("troops", 12, 3, 0, 999'999);
inline constexpr s9::Field kProvince = Named(Number("province", 22, 1, 0, 14), ProvinceValues);
// force 0-49, 65535 none; read as its low byte
inline constexpr s9::Field kOwner = Unsigned("owner", 28, 2);
inline constexpr s9::Field kSupport = Number("support", 30, 2, 0, 1000);
inline constexpr s9::Field kIncomeLimit = Number("income_limit", 32, 2, 0, 1300);
inline constexpr s9::Field kHarvestLimit = Number("harvest_limit", 34, 2, 0, 2000);
inline constexpr s9::Field kIncome = Number("income", 36, 2, 0, 1300);
inline constexpr s9::Field kHarvest = Number("harvest", 38, 2, 0, 2000);
inline constexpr s9::Field kDurability = Number("durability", 40, 2, 0, 9999);
inline constexpr s9::Field kDurabilityLimit = Number("durability_limit", 42, 2, 0, 9999);
inline constexpr s9::Field kX = Number("x", 44, 2, 0, 999);
inline constexpr s9::Field kY = Number("y", 46, 2, 0, 999);
inline constexpr s9::Field kTerrain = Number("terrain", 48, 2, 0, 9);
// 128 yes, 0 no; only 128 reads as yes
inline constexpr s9::Field kRockfall = Number("rockfall", 54, 1, 0, 128);
// 1 yes, 0 no; only 1 reads as yes
inline constexpr s9::Field kArchery = Number("archery", 55, 1, 0, 1);
}  // namespace city

namespace district {
inline constexpr s9::Field kGarrison = Number("garrison", 0, 3, 0, 500'000);
// 1-16 a building kind, 65535 none; read as its low byte
inline constexpr s9::Field kBuilding = Named(Unsigned("building", 6, 2), BuildingKindValues);
// force 0-49, 65535 none; read as its low byte
inline constexpr s9::Field kOwner = Unsigned("owner", 12, 2);
// 0-49; 50 none
inline constexpr s9::Field kCity = Named(Number("city", 14, 1, 0, 50), DistrictCityValues);
inline constexpr s9::Field kDurability = Number("durability", 16, 2, 0, 9999);
inline constexpr s9::Field kX = Number("x", 18, 2, 0, 999);
inline constexpr s9::Field kY = Number("y", 20, 2, 0, 999);
inline constexpr s9::Field kRockfall = Number("rockfall", 26, 1, 0, 128);
inline constexpr s9::Field kArchery = Number("archery", 27, 1, 0, 1);
}  // namespace district

namespace treasure {
inline constexpr s9::Field kPicture = Named(Number("picture", 0, 1, 0, 99), TreasurePictureValues);
inline constexpr s9::Field kKind = Named(Number("kind", 2, 1, 0, 12), TreasureKindValues);
inline constexpr s9::Field kLoyaltyBonus = Unsigned("loyalty_bonus", 4, 1);
inline constexpr s9::Field kAbilityBonus = Unsigned("ability_bonus", 6, 1);
// 0-34; 255 none
inline constexpr s9::Field kTactic = Named(Unsigned("tactic", 8, 1), TreasureTacticValues);
// officer number; 65535 none
inline constexpr s9::Field kHolder = Unsigned("holder", 10, 2);
// 1 not yet unearthed; any other value unearthed
inline constexpr s9::Field kUnearthed = Unsigned("unearthed", 12, 1);
// 0-49 city, 50-186 district + 50
inline constexpr s9::Field kLocation =
    Named(Number("location", 14, 1, 0, 186), TreasurePlaceValues);
}  // namespace treasure

namespace officer {
// stored as (year - 130) modulo 256
inline constexpr s9::Field kDebut = Unsigned("debut", 18, 1);
inline constexpr s9::Field kBirth = Unsigned("birth", 20, 1);
// 0-49 city, 50-186 district + 50
inline constexpr s9::Field kLocation = Named(Number("location", 24, 1, 0, 186), OfficerPlaceValues);
inline constexpr s9::Field kStatus = Named(Number("status", 28, 1, 0, 9), StatusValues);
inline constexpr s9::Field kLeadership = Unsigned("leadership", 30, 1);
inline constexpr s9::Field kWar = Unsigned("war", 32, 1);
inline constexpr s9::Field kIntelligence = Unsigned("intelligence", 34, 1);
inline constexpr s9::Field kPolitics = Unsigned("politics", 36, 1);
// 0-75 a title, 76 none
inline constexpr s9::Field kTitle = Named(Number("title", 38, 1, 0, 76), TitleValues);
inline constexpr s9::Field kCompatibility = Number("compatibility", 48, 1, 0, 150);
inline constexpr s9::Field kRighteousness = Number("righteousness", 50, 1, 0, 15);
inline constexpr s9::Field kAmbition = Number("ambition", 52, 1, 0, 15);
inline constexpr s9::Field kPersonality =
    Named(Number("personality", 54, 1, 0, 3), PersonalityValues);
// per tactic category
inline constexpr s9::Field kProficiency = Array(Number("proficiency", 56, 2, 0, 9999), 9, 2);
// toward force 0-49
inline constexpr s9::Field kLoyalty = Array(Unsigned("loyalty", 78, 1), 50, 1);
inline constexpr s9::Field kTactics = Flags("tactics", 128, 31);
}  // namespace officer

}  // namespace fields

// The record kinds of a scenario file, over its bytes: header, building,
// tactic, rulerrank, title, formation, district, city, force, treasure,
// officer.
const s9::FieldTable& ScenarioFieldTable();

}  // namespace scenwright
