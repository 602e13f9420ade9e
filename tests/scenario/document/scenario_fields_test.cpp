// The field table against the typed record views: a value poked through the
// table by field name is what the view's getter reads, and what the view's
// setter writes is what the table reads back, for every accessor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/pages/ItemLists.h"
#include "scenario/pages/districts/DistrictItems.h"
#include "scenario/pages/forces/ForceItems.h"
#include "scenario/pages/officers/OfficerItems.h"
#include "scenario/pages/tactics/TacticsLayout.h"
#include "scenario/pages/titles/TitlesLayout.h"
#include "scenario/pages/treasures/TreasureItems.h"
#include "tests/common/FieldTableChecks.h"

namespace scenwright {
namespace {

// The buffer has the full scenario size because the record views throw std::out_of_range on an
// empty one. With every byte zero, a single value written later stands out wherever it lands.
ScenarioDocument BlankScenario() {
  ScenarioDocument doc;
  doc.MutableBuffer().assign(kScenarioFileSize, 0);
  return doc;
}

TEST(ScenarioFields, TableIsWellFormedAndCoversEveryBlock) {
  s9::testing::CheckFieldTable(ScenarioFieldTable(), kScenarioFileSize);
  // The officers' last record starts at Offset(count - 1), and one record size more must reach
  // kScenarioFileSize. A change to just the count, the record size or the start of that block
  // therefore shows up here.
  const s9::RecordKind* officers = ScenarioFieldTable().Find("officer");
  ASSERT_NE(officers, nullptr);
  // The officer block ends exactly at the end of the file.
  EXPECT_EQ(officers->Offset(officers->count - 1) + officers->size, kScenarioFileSize);
}

// One row ties a field of the table to the view's getter and setter that must touch the same
// bytes. Both callables take the document and a record number, so one loop can serve every record
// kind.
struct ViewCase {
  const char* kind;
  const char* field;  // as a script names it: "loyalty[7]"
  // Has to fit the field and also what the getter gives back. City.Owner(), for one, returns just
  // the low byte of a 16-bit field, so its row uses 7; with 40000 the table and the getter would
  // disagree even when both are right.
  std::int64_t value;
  std::function<std::int64_t(const ScenarioDocument&, int)> get;
  std::function<void(ScenarioDocument&, int, std::int64_t)> set;  // empty: read only
};

// These macros turn an accessor's name into a lambda, as the view types differ from record to
// record. GET widens the result to 64 bits, so a getter with an unsigned type would show -5 as
// 4294967291 and fail its row.
#define GET(Record, Getter) \
  [](const ScenarioDocument& d, int n) -> std::int64_t { return d.Record(n).Getter(); }
// The cast keeps the bits of a negative value: -5 becomes 0xFFFFFFFB, which a 32-bit field stores
// unchanged.
#define SET(Record, Setter)                            \
  [](ScenarioDocument& d, int n, std::int64_t v) {     \
    d.Record(n).Setter(static_cast<std::uint32_t>(v)); \
  }
// For fields with elements. The number i given here must equal the index in the row's field name:
// "slot[4]" goes with 4, or the table and the view would be compared on different elements.
#define GETE(Record, Getter, i) \
  [](const ScenarioDocument& d, int n) -> std::int64_t { return d.Record(n).Getter(i); }
#define SETE(Record, Setter, i)                           \
  [](ScenarioDocument& d, int n, std::int64_t v) {        \
    d.Record(n).Setter(i, static_cast<std::uint32_t>(v)); \
  }
// Header() takes no record number, so the lambda accepts one to keep the common signature and
// drops it.
#define GET0(Record, Getter) \
  [](const ScenarioDocument& d, int) -> std::int64_t { return d.Record().Getter(); }
#define SET0(Record, Setter) \
  [](ScenarioDocument& d, int, std::int64_t v) { d.Record().Setter(static_cast<std::uint32_t>(v)); }
#define GETE0(Record, Getter, i) \
  [](const ScenarioDocument& d, int) -> std::int64_t { return d.Record().Getter(i); }
#define SETE0(Record, Setter, i)                         \
  [](ScenarioDocument& d, int, std::int64_t v) {         \
    d.Record().Setter(i, static_cast<std::uint32_t>(v)); \
  }

// The values are chosen so that a wrong width or place shows. No value is zero, since a getter
// reading other bytes of a blank document would also give zero. Values such as 40008 (0x9C48) have
// the top bit set and two different bytes, so a signed or byte-swapped read differs. Values near a
// million need more than 16 bits: 999943 cut to 16 bits would read as 16903. The -5 rows show that
// gold and food are signed.
const ViewCase kCases[] = {
    {"header", "default_scenario", 197, GET0(Header, DefaultScenario),
     SET0(Header, SetDefaultScenario)},
    {"header", "age_limit", 196, GET0(Header, AgeLimit), SET0(Header, SetAgeLimit)},
    {"header", "start_date", 40005, GET0(Header, StartDate), SET0(Header, SetStartDate)},
    {"header", "alliance_term", 194, GET0(Header, AllianceTerm), SET0(Header, SetAllianceTerm)},
    {"header", "city_owner[49]", 193, GETE0(Header, CityOwner, 49),
     SETE0(Header, SetCityOwner, 49)},
    {"building", "cost", 40008, GET(Building, Cost), SET(Building, SetCost)},
    {"building", "durability", 40009, GET(Building, Durability), SET(Building, SetDurability)},
    {"building", "healing", 190, GET(Building, Healing), SET(Building, SetHealing)},
    {"tactic", "category", 189, GET(Tactic, Category), SET(Tactic, SetCategory)},
    {"tactic", "experience", 40012, GET(Tactic, Experience), SET(Tactic, SetExperience)},
    {"tactic", "power", 187, GET(Tactic, Power), SET(Tactic, SetPower)},
    {"rulerrank", "troop_limit", 40014, GET(RulerRank, TroopLimit), SET(RulerRank, SetTroopLimit)},
    {"rulerrank", "reputation", 40015, GET(RulerRank, Reputation), SET(RulerRank, SetReputation)},
    {"title", "troops", 40016, GET(Title, Troops), SET(Title, SetTroops)},
    {"title", "class", 183, GET(Title, Class), SET(Title, SetClass)},
    {"title", "salary", 40018, GET(Title, Salary), SET(Title, SetSalary)},
    {"title", "abilities", 181, GET(Title, Abilities), SET(Title, SetAbilities)},
    {"title", "bonus", 180, GET(Title, Bonus), SET(Title, SetBonus)},
    {"formation", "versus_units", 40021, GET(Formation, VersusUnits),
     SET(Formation, SetVersusUnits)},
    {"formation", "versus_defenders", 40022, GET(Formation, VersusDefenders),
     SET(Formation, SetVersusDefenders)},
    {"formation", "versus_cities", 40023, GET(Formation, VersusCities),
     SET(Formation, SetVersusCities)},
    {"formation", "defence", 40024, GET(Formation, Defence), SET(Formation, SetDefence)},
    {"formation", "mobility", 40025, GET(Formation, Mobility), SET(Formation, SetMobility)},
    {"formation", "view_distance", 174, GET(Formation, ViewDistance),
     SET(Formation, SetViewDistance)},
    {"formation", "view_range", 173, GET(Formation, ViewRange), SET(Formation, SetViewRange)},
    {"formation", "cost", 40028, GET(Formation, Cost), SET(Formation, SetCost)},
    {"formation", "slot[4]", 171, GETE(Formation, Slot, 4), SETE(Formation, SetSlot, 4)},
    {"formation", "slot_extra", 170, GET(Formation, SlotExtra), SET(Formation, SetSlotExtra)},
    {"force", "gold", -5, GET(Force, Gold), SET(Force, SetGold)},
    {"force", "food", -5, GET(Force, Food), SET(Force, SetFood)},
    {"force", "alliance", 169, GET(Force, Alliance), SET(Force, SetAlliance)},
    {"force", "country", 40032, GET(Force, Country), SET(Force, SetCountry)},
    {"force", "ruler", 40033, GET(Force, Ruler), SET(Force, SetRuler)},
    {"force", "event_fame", 40034, GET(Force, EventFame), SET(Force, SetEventFame)},
    {"force", "current_fame", 40035, GET(Force, CurrentFame), SET(Force, SetCurrentFame)},
    {"force", "rank", 164, GET(Force, Rank), SET(Force, SetRank)},
    {"force", "friendship[49]", 163, GETE(Force, Friendship, 49), SETE(Force, SetFriendship, 49)},
    {"force", "tactics[30]", 1,
     [](const ScenarioDocument& d, int n) -> std::int64_t {
       // Element 30 is a single bit: byte 30 / 8 = 3, bit 30 % 8 = 6. The shift binds tighter than
       // &, so the byte is moved down before the lowest bit is kept.
       return d.Force(n).TacticBytes()[3] >> 6 & 1;
     },
     [](ScenarioDocument& d, int n, std::int64_t v) {
       // For v = 1 the last byte becomes 0x40, which is bit 6. SetTacticBytes takes all four bytes
       // at once, so the other elements are written as zero, as they already are in a blank
       // document.
       d.Force(n).SetTacticBytes({0, 0, 0, static_cast<std::uint8_t>(v << 6)});
     }},
    {"city", "merchant", 162, GET(City, Merchant), nullptr},
    {"city", "merchant_twin", 161, GET(City, MerchantTwin), nullptr},
    {"city", "population", 999959, GET(City, Population), SET(City, SetPopulation)},
    {"city", "conscripts", 999958, GET(City, Conscripts), SET(City, SetConscripts)},
    {"city", "troops", 999957, GET(City, Troops), SET(City, SetTroops)},
    {"city", "province", 157, GET(City, Province), SET(City, SetProvince)},
    {"city", "owner", 7, GET(City, Owner), SET(City, SetOwner)},
    {"city", "support", 40044, GET(City, Support), SET(City, SetSupport)},
    {"city", "income_limit", 40045, GET(City, IncomeLimit), SET(City, SetIncomeLimit)},
    {"city", "harvest_limit", 40046, GET(City, HarvestLimit), SET(City, SetHarvestLimit)},
    {"city", "income", 40047, GET(City, Income), SET(City, SetIncome)},
    {"city", "harvest", 40048, GET(City, Harvest), SET(City, SetHarvest)},
    {"city", "durability", 40049, GET(City, Durability), SET(City, SetDurability)},
    {"city", "durability_limit", 40050, GET(City, DurabilityLimit), SET(City, SetDurabilityLimit)},
    {"city", "x", 40051, GET(City, X), SET(City, SetX)},
    {"city", "y", 40052, GET(City, Y), SET(City, SetY)},
    {"city", "terrain", 40053, GET(City, Terrain), SET(City, SetTerrain)},
    {"city", "rockfall", 146, GET(City, Rockfall), SET(City, SetRockfall)},
    {"city", "archery", 145, GET(City, Archery), SET(City, SetArchery)},
    {"district", "garrison", 999943, GET(District, Garrison), SET(District, SetGarrison)},
    {"district", "building", 7, GET(District, Building), SET(District, SetBuilding)},
    {"district", "owner", 7, GET(District, Owner), SET(District, SetOwner)},
    {"district", "city", 143, GET(District, City), SET(District, SetCity)},
    {"district", "durability", 40058, GET(District, Durability), SET(District, SetDurability)},
    {"district", "x", 40059, GET(District, X), SET(District, SetX)},
    {"district", "y", 40060, GET(District, Y), SET(District, SetY)},
    {"district", "rockfall", 139, GET(District, Rockfall), SET(District, SetRockfall)},
    {"district", "archery", 138, GET(District, Archery), SET(District, SetArchery)},
    {"treasure", "picture", 137, GET(Treasure, Picture), SET(Treasure, SetPicture)},
    {"treasure", "kind", 136, GET(Treasure, Kind), SET(Treasure, SetKind)},
    {"treasure", "loyalty_bonus", 135, GET(Treasure, LoyaltyBonus), SET(Treasure, SetLoyaltyBonus)},
    {"treasure", "ability_bonus", 134, GET(Treasure, AbilityBonus), SET(Treasure, SetAbilityBonus)},
    {"treasure", "tactic", 133, GET(Treasure, Tactic), SET(Treasure, SetTactic)},
    {"treasure", "holder", 40068, GET(Treasure, Holder), SET(Treasure, SetHolder)},
    {"treasure", "unearthed", 131, GET(Treasure, Unearthed), SET(Treasure, SetUnearthed)},
    {"treasure", "location", 130, GET(Treasure, Location), SET(Treasure, SetLocation)},
    {"officer", "debut", 129, GET(Officer, Debut), SET(Officer, SetDebut)},
    {"officer", "birth", 128, GET(Officer, Birth), SET(Officer, SetBirth)},
    {"officer", "location", 127, GET(Officer, Location), SET(Officer, SetLocation)},
    {"officer", "status", 126, GET(Officer, Status), SET(Officer, SetStatus)},
    {"officer", "leadership", 125, GET(Officer, Leadership), SET(Officer, SetLeadership)},
    {"officer", "war", 124, GET(Officer, War), SET(Officer, SetWar)},
    {"officer", "intelligence", 123, GET(Officer, Intelligence), SET(Officer, SetIntelligence)},
    {"officer", "politics", 122, GET(Officer, Politics), SET(Officer, SetPolitics)},
    {"officer", "title", 121, GET(Officer, Title), SET(Officer, SetTitle)},
    {"officer", "compatibility", 120, GET(Officer, Compatibility), SET(Officer, SetCompatibility)},
    {"officer", "righteousness", 119, GET(Officer, Righteousness), SET(Officer, SetRighteousness)},
    {"officer", "ambition", 118, GET(Officer, Ambition), SET(Officer, SetAmbition)},
    {"officer", "personality", 117, GET(Officer, Personality), SET(Officer, SetPersonality)},
    {"officer", "proficiency[8]", 40084, GETE(Officer, Proficiency, 8),
     SETE(Officer, SetProficiency, 8)},
    {"officer", "loyalty[49]", 115, GETE(Officer, Loyalty, 49), SETE(Officer, SetLoyalty, 49)},
    {"officer", "tactics[30]", 1,
     [](const ScenarioDocument& d, int n) -> std::int64_t {
       // The same place as for the forces: byte 3, bit 6 holds element 30.
       return d.Officer(n).TacticBytes()[3] >> 6 & 1;
     },
     [](ScenarioDocument& d, int n, std::int64_t v) {
       d.Officer(n).SetTacticBytes({0, 0, 0, static_cast<std::uint8_t>(v << 6)});
     }},
};

#undef GET
#undef SET
#undef GETE
#undef SETE
#undef GET0
#undef SET0
#undef GETE0
#undef SETE0

// Each row is checked in two separate halves: the table writes and the getter reads, then the
// setter writes and the table reads. A getter and setter that agreed with each other on the wrong
// bytes would pass a plain round trip, but fail here.
TEST(ScenarioFields, EveryViewAccessorReadsAndWritesItsTableField) {
  for (const ViewCase& c : kCases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.field);
    const s9::RecordKind* kind = ScenarioFieldTable().Find(c.kind);
    ASSERT_NE(kind, nullptr);
    // FindRef splits a name such as "loyalty[49]" into the field and its element, 49; both are
    // needed to reach the value, as the record alone gives just the start.
    const auto ref = kind->FindRef(c.field);
    ASSERT_TRUE(ref);
    const int n = kind->count - 1;  // the last record: the record's place counts too
    ScenarioDocument doc = BlankScenario();
    // The span covers the whole buffer, and Record narrows it to record n, so the field's own
    // offset counts from the start of that record.
    s9::WriteField(*ref->field, kind->Record(s9::ByteSpan(doc.MutableBuffer()), n), c.value,
                   ref->element);
    EXPECT_EQ(c.get(doc, n), c.value) << "the getter reads other bytes";
    // A nullptr in the row makes an empty std::function, which throws when called. The two
    // merchant rows stop here; SetMerchant fills both bytes at once and is checked in the next
    // test.
    if (!c.set) continue;
    // A second blank document is needed: in the first one the table has already put the value in
    // place, so a setter that did nothing would still seem to work.
    ScenarioDocument fresh = BlankScenario();
    c.set(fresh, n, c.value);
    EXPECT_EQ(s9::ReadField(*ref->field, kind->Record(s9::ConstByteSpan(fresh.Buffer()), n),
                            ref->element),
              c.value)
        << "the setter writes other bytes";
  }
}

TEST(ScenarioFields, TwinBytesAndLowBytesAreWrittenAndReadAsTheGameKeepsThem) {
  ScenarioDocument doc = BlankScenario();
  // One call sets two fields, so Merchant and MerchantTwin must read the same afterwards.
  doc.City(12).SetMerchant(1);
  EXPECT_EQ(doc.City(12).Merchant(), 1);
  EXPECT_EQ(doc.City(12).MerchantTwin(), 1);
  // Writing and reading differ in width: SetOwner stores all 16 bits, while Owner() returns the
  // low byte. So 0xFFFF comes back as 255, and the direct U16 read shows that the high byte was
  // stored as well.
  doc.City(12).SetOwner(0xFFFF);
  EXPECT_EQ(doc.City(12).Owner(), 255);
  EXPECT_EQ(doc.U16(kCityBlock.Entry(12) + fields::city::kOwner.offset), 0xFFFF);
  doc.District(3).SetBuilding(9);
  EXPECT_EQ(doc.U16(kDistrictBlock.Entry(3) + fields::district::kBuilding.offset), 9);
  // Officer numbers end at kOfficerCount - 1, so the count itself is the first one refused. The
  // next line shows that record 0 is refused too when the buffer has no bytes, so a view cannot be
  // made before a document is filled.
  EXPECT_THROW(doc.Officer(kOfficerCount), std::out_of_range);
  EXPECT_THROW(ScenarioDocument().Officer(0), std::out_of_range);
}

// NameOfValue goes from the stored number to its text and ValueNamed goes back. The samples use
// both directions across several record kinds, with texts that must match to the character.
TEST(ScenarioFields, ValueNamesComeFromTheCataloguesAndThePagesLists) {
  EXPECT_EQ(s9::NameOfValue(fields::officer::kPersonality, 3), "慎重");
  EXPECT_EQ(s9::ValueNamed(fields::force::kAlliance, "盟主"), 48);
  EXPECT_EQ(s9::NameOfValue(fields::officer::kTitle, 76), "白身");
  EXPECT_EQ(s9::ValueNamed(fields::tactic::kCategory, "策略系"), 8);
  // Cities take the numbers below 50, so the entry after them, "----", is stored as 50.
  EXPECT_EQ(s9::ValueNamed(fields::district::kCity, "----"), 50);
  EXPECT_EQ(s9::NameOfValue(fields::district::kCity, 24), "吴");
}

// A poke by name picks the value the page's own list shows for it: each row
// of the list, without its padding and leading ". ", names its stored value.
TEST(ScenarioFields, NamedValuesAreThePagesListRows) {
  // Turns a displayed row into the plain name: ". abc  " becomes "abc". The prefix has to go
  // before the spaces; a row of just ". " would otherwise be trimmed to "." and keep its dot.
  auto bare = [](std::string row) {
    if (row.starts_with(". ")) row.erase(0, 2);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
  };
  struct Case {
    // Held by reference, so it must name a field that outlives the table, as the constants used
    // below do.
    const s9::Field& field;
    std::vector<std::string> rows;
    std::vector<std::int64_t> values;  // per row; empty: value = row
  };
  // The building rows are shifted by one against their values, because the list passed below
  // leaves out its first item: row 0 stands for 1, row 1 for 2, and the last row for 0xFFFF.
  std::vector<std::int64_t> buildings;
  for (int kind = 1; kind <= kLastBuildingKind; ++kind) buildings.push_back(kind);
  buildings.push_back(0xFFFF);
  std::vector<std::int64_t> countries;
  // Country rows equal their values up to kNoCountryRow - 1. Row kNoCountryRow itself is stored as
  // 0xFFFF, so it cannot use the row number and the whole list has to be spelled out.
  for (int c = 0; c < kNoCountryRow; ++c) countries.push_back(c);
  countries.push_back(0xFFFF);
  const Case cases[] = {
      {fields::force::kCountry, Items(kCountryItems), countries},
      {fields::district::kBuilding, {kBuildingItems.begin() + 1, kBuildingItems.end()}, buildings},
      {fields::force::kRank, Items(kRankItems), {}},
      {fields::force::kAlliance,
       Items(kAllianceItems),
       {kAllianceValues.begin(), kAllianceValues.end()}},
      {fields::officer::kPersonality, Items(kPersonalityItems), {}},
      {fields::tactic::kCategory, Items(layout::kTacticCategories), {}},
      {fields::title::kClass, Items(layout::kTitleClasses), {}},
      {fields::treasure::kPicture, TreasureNameItems(), {}},
      {fields::treasure::kKind, Items(kTreasureKindItems), {}},
      {fields::treasure::kTactic, Items(kTreasureTacticItems), {}},
      {fields::treasure::kLocation, TreasurePlaceItems(), {}},
      {fields::officer::kLocation, OfficerPlaceItems(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field.name));
    // values is called on the next line, so it has to be set before that.
    ASSERT_TRUE(c.field.values) << "no value names";
    // The sizes must match before the loop indexes the rows. This also catches an entry added to
    // the field's names but not to the page's list, which the loop over the rows alone would miss.
    ASSERT_EQ(c.field.values().size(), c.rows.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      // With no values given, the row number is the value: row 3 must be stored as 3.
      const std::int64_t value = c.values.empty() ? static_cast<std::int64_t>(r) : c.values[r];
      // Looking up both ways also rules out two rows with the same bare name, since ValueNamed can
      // give just one number for a text and the other row would fail.
      EXPECT_EQ(s9::ValueNamed(c.field, bare(c.rows[r])), value) << "row " << r;
      EXPECT_EQ(s9::NameOfValue(c.field, value), bare(c.rows[r])) << "row " << r;
    }
  }
}

}  // namespace
}  // namespace scenwright
