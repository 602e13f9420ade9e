#include "scenario/document/TableFills.h"

#include "scenario/document/Catalogues.h"

namespace scenwright {

void LoadCatalogueNames(ScenarioTables& tables) {
  for (int o = 0; o < kOfficerCount; ++o) tables.OfficerIndex[o].name = OfficerName(o);
  tables.OfficerIndex[kNoOfficer].name = "无";
  for (int c = 0; c < kCityCount; ++c) tables.CityIndex[c].name = CityName(c);
  for (int d = 0; d < kDistrictCount; ++d) tables.DistrictIndex[d].name = DistrictName(d);
}

void FillForceIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int f = 0; f < kForceCount; ++f) {
    const std::size_t e = kForceBlock.Entry(f);
    ForceRecord& r = tables.ForceIndex[f];
    r.gold = doc.I32(e + force::kGold);
    r.food = doc.I32(e + force::kFood);
    r.alliance = doc.U8(e + force::kAlliance);
    r.country = doc.U16(e + force::kCountry);
    r.ruler = doc.U16(e + force::kRuler);
    r.eventFame = doc.U16(e + force::kEventFame);
    r.currentFame = doc.U16(e + force::kCurrentFame);
    r.rank = doc.U8(e + force::kRank);
    for (int i = 0; i < 4; ++i) r.tactics[i] = doc.U8(e + force::kTactics + i);
    for (int g = 0; g < kForceCount; ++g) r.friendship[g] = doc.U8(e + force::kFriendship + g);
  }
}

void FillCityIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int c = 0; c < kCityCount; ++c) {
    const std::size_t e = kCityBlock.Entry(c);
    CityRecord& r = tables.CityIndex[c];
    r.owner = doc.U8(e + city::kOwner);
    r.population = doc.U24(e + city::kPopulation);
    r.conscripts = doc.U24(e + city::kConscripts);
    r.troops = doc.U24(e + city::kTroops);
    r.province = doc.U8(e + city::kProvince);
    r.support = doc.U16(e + city::kSupport);
    r.incomeLimit = doc.U16(e + city::kIncomeLimit);
    r.harvestLimit = doc.U16(e + city::kHarvestLimit);
    r.durabilityLimit = doc.U16(e + city::kDurabilityLimit);
    r.income = doc.U16(e + city::kIncome);
    r.harvest = doc.U16(e + city::kHarvest);
    r.durability = doc.U16(e + city::kDurability);
    r.x = doc.U16(e + city::kX);
    r.y = doc.U16(e + city::kY);
    r.terrain = doc.U16(e + city::kTerrain);
    r.merchant = doc.U8(e + city::kMerchant);
    r.rockfall = doc.U8(e + city::kRockfall);
    r.archery = doc.U8(e + city::kArchery);
  }
}

void FillDistrictIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int d = 0; d < kDistrictCount; ++d) {
    const std::size_t e = kDistrictBlock.Entry(d);
    DistrictRecord& r = tables.DistrictIndex[d];
    r.city = doc.U8(e + district::kCity);
    r.owner = doc.U8(e + district::kOwner);
    r.garrison = doc.U24(e + district::kGarrison);
    r.building = doc.U8(e + district::kBuilding);
    r.durability = doc.U16(e + district::kDurability);
    r.x = doc.U16(e + district::kX);
    r.y = doc.U16(e + district::kY);
    r.rockfall = doc.U8(e + district::kRockfall);
    r.archery = doc.U8(e + district::kArchery);
  }
}

std::uint8_t LocationOwner(const ScenarioTables& tables, int location) {
  if (location >= 0 && location < kCityCount) return tables.CityIndex[location].owner;
  if (location >= kFirstDistrictLocation && location < kLocationCount)
    return tables.DistrictIndex[location - kFirstDistrictLocation].owner;
  return 255;
}

void FillOfficerIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int o = 0; o < kOfficerCount; ++o) {
    const std::size_t e = kOfficerBlock.Entry(o);
    OfficerRecord& r = tables.OfficerIndex[o];
    r.number = static_cast<std::uint16_t>(o);
    r.leadership = doc.U8(e + officer::kLeadership);
    r.war = doc.U8(e + officer::kWar);
    r.intelligence = doc.U8(e + officer::kIntelligence);
    r.politics = doc.U8(e + officer::kPolitics);
    for (int f = 0; f < kForceCount; ++f) r.loyalty[f] = doc.U8(e + officer::kLoyalty + f);
    r.location = doc.U8(e + officer::kLocation);
    r.force = LocationOwner(tables, r.location);
    r.birth = doc.U8(e + officer::kBirth);
    r.debut = doc.U8(e + officer::kDebut);
    r.righteousness = doc.U8(e + officer::kRighteousness);
    r.ambition = doc.U8(e + officer::kAmbition);
    r.compatibility = doc.U8(e + officer::kCompatibility);
    r.personality = doc.U8(e + officer::kPersonality);
    r.status = doc.U8(e + officer::kStatus);
    r.title = doc.U8(e + officer::kTitle);
    for (int c = 0; c < 9; ++c) r.proficiency[c] = doc.U16(e + officer::kProficiency + 2 * c);
    for (int i = 0; i < 4; ++i) r.tactics[i] = doc.U8(e + officer::kTactics + i);
  }
}

void FillTreasureIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int t = 0; t < kTreasureCount; ++t) {
    const std::size_t e = kTreasureBlock.Entry(t);
    TreasureRecord& r = tables.TreasureIndex[t];
    r.picture = doc.U8(e + treasure::kPicture);
    r.kind = doc.U8(e + treasure::kKind);
    r.loyaltyBonus = doc.U8(e + treasure::kLoyaltyBonus);
    r.abilityBonus = doc.U8(e + treasure::kAbilityBonus);
    r.tactic = doc.U8(e + treasure::kTactic);
    r.holder = doc.U16(e + treasure::kHolder);
    r.unearthed = doc.U8(e + treasure::kUnearthed);
    r.location = doc.U8(e + treasure::kLocation);
  }
}

void SyncCityOwners(ScenarioDocument& doc, const ScenarioTables& tables) {
  for (int c = 0; c < kCityCount; ++c) {
    const int f = tables.CityIndex[c].owner;
    if (f >= kForceCount)
      doc.SetU8(header::kCityOwners + c, 0xFF);
    else if (tables.ForceIndex[f].ruler < kNoOfficer)
      doc.SetU8(header::kCityOwners + c, static_cast<std::uint32_t>(f));
  }
}

}  // namespace scenwright
