/*
 * Copies the scenario document's fields into the shared tables and, for city ownership alone,
 * writes table values back into the document's header. Each fill walks one table by entry number
 * and overwrites its scenario fields. Cities and districts have to be filled before officers,
 * because an officer's force is looked up from the owner of the officer's location.
 * SyncCityOwners() runs the other way and relies on the city owners and force rulers the tables
 * hold at that moment.
 */
#include "scenario/document/TableFills.h"

#include "scenario/document/Catalogues.h"

namespace scenwright {

// The fills leave the name members alone, so one load outlasts later refills.
void LoadCatalogueNames(ScenarioTables& tables) {
  for (int o = 0; o < kOfficerCount; ++o) tables.OfficerIndex[o].name = OfficerName(o);
  // Entry 800 is the extra slot past the 800 officers, so the number 800 can be used as an index
  // and still gives a name to show.
  tables.OfficerIndex[kNoOfficer].name = "无";
  for (int c = 0; c < kCityCount; ++c) tables.CityIndex[c].name = CityName(c);
  for (int d = 0; d < kDistrictCount; ++d) tables.DistrictIndex[d].name = DistrictName(d);
}

void FillForceIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int f = 0; f < kForceCount; ++f) {
    const ConstScenForce force = doc.Force(f);
    ForceRecord& r = tables.ForceIndex[f];
    r.gold = force.Gold();
    r.food = force.Food();
    r.alliance = force.Alliance();
    r.country = force.Country();
    r.ruler = force.Ruler();
    r.eventFame = force.EventFame();
    r.currentFame = force.CurrentFame();
    r.rank = force.Rank();
    r.tactics = force.TacticBytes();
    for (int g = 0; g < kForceCount; ++g) r.friendship[g] = force.Friendship(g);
  }
}

void FillCityIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int c = 0; c < kCityCount; ++c) {
    const ConstScenCity city = doc.City(c);
    CityRecord& r = tables.CityIndex[c];
    r.owner = city.Owner();
    r.population = city.Population();
    r.conscripts = city.Conscripts();
    r.troops = city.Troops();
    r.province = city.Province();
    r.support = city.Support();
    r.incomeLimit = city.IncomeLimit();
    r.harvestLimit = city.HarvestLimit();
    r.durabilityLimit = city.DurabilityLimit();
    r.income = city.Income();
    r.harvest = city.Harvest();
    r.durability = city.Durability();
    r.x = city.X();
    r.y = city.Y();
    r.terrain = city.Terrain();
    r.merchant = city.Merchant();
    r.rockfall = city.Rockfall();
    r.archery = city.Archery();
  }
}

void FillDistrictIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int d = 0; d < kDistrictCount; ++d) {
    const ConstScenDistrict district = doc.District(d);
    DistrictRecord& r = tables.DistrictIndex[d];
    r.city = district.City();
    r.owner = district.Owner();
    r.garrison = district.Garrison();
    r.building = district.Building();
    r.durability = district.Durability();
    r.x = district.X();
    r.y = district.Y();
    r.rockfall = district.Rockfall();
    r.archery = district.Archery();
  }
}

// Location 7 reads CityIndex[7], location 60 reads DistrictIndex[10], and 186 reads the last
// district, 136. An officer's location is a byte, so it can hold 187 to 255; the checks keep those
// off the arrays and answer 255.
std::uint8_t LocationOwner(const ScenarioTables& tables, int location) {
  if (location >= 0 && location < kCityCount) return tables.CityIndex[location].owner;
  if (location >= kFirstDistrictLocation && location < kLocationCount)
    return tables.DistrictIndex[location - kFirstDistrictLocation].owner;
  return 255;
}

void FillOfficerIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int o = 0; o < kOfficerCount; ++o) {
    const ConstScenOfficer officer = doc.Officer(o);
    OfficerRecord& r = tables.OfficerIndex[o];
    r.number = static_cast<std::uint16_t>(o);
    r.leadership = officer.Leadership();
    r.war = officer.War();
    r.intelligence = officer.Intelligence();
    r.politics = officer.Politics();
    r.loyalty = officer.Loyalties();
    r.location = officer.Location();
    // A snapshot: changing an owner in the tables afterwards leaves this value behind until the
    // officers are filled again.
    r.force = LocationOwner(tables, r.location);
    r.birth = officer.Birth();
    r.debut = officer.Debut();
    r.righteousness = officer.Righteousness();
    r.ambition = officer.Ambition();
    r.compatibility = officer.Compatibility();
    r.personality = officer.Personality();
    r.status = officer.Status();
    r.title = officer.Title();
    // The field's count must not exceed 9, the size of the record's array.
    for (int c = 0; c < fields::officer::kProficiency.count; ++c)
      r.proficiency[c] = officer.Proficiency(c);
    r.tactics = officer.TacticBytes();
  }
}

void FillTreasureIndex(const ScenarioDocument& doc, ScenarioTables& tables) {
  for (int t = 0; t < kTreasureCount; ++t) {
    const ConstScenTreasure treasure = doc.Treasure(t);
    TreasureRecord& r = tables.TreasureIndex[t];
    r.picture = treasure.Picture();
    r.kind = treasure.Kind();
    r.loyaltyBonus = treasure.LoyaltyBonus();
    r.abilityBonus = treasure.AbilityBonus();
    r.tactic = treasure.Tactic();
    r.holder = treasure.Holder();
    r.unearthed = treasure.Unearthed();
    r.location = treasure.Location();
  }
}

void SyncCityOwners(ScenarioDocument& doc, const ScenarioTables& tables) {
  const ScenHeader header = doc.Header();
  for (int c = 0; c < kCityCount; ++c) {
    const int f = tables.CityIndex[c].owner;
    // This test also guards the index below: ForceIndex has 50 entries, so owners 50 to 254 are
    // treated like 255.
    if (f >= kForceCount)
      header.SetCityOwner(c, 0xFF);
    else if (tables.ForceIndex[f].ruler < kNoOfficer)
      header.SetCityOwner(c, static_cast<std::uint32_t>(f));
  }
}

}  // namespace scenwright
