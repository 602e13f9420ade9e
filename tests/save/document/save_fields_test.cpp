// The field table against the typed record views: a value poked through the
// table by field name is what the view's getter reads, and what the view's
// setter writes is what the table reads back, for every accessor.
#include <gtest/gtest.h>

#include <functional>

#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "tests/common/FieldTableChecks.h"

namespace savewright {
namespace {

// Runs the same checks over two tables: the one for the whole save, measured against
// kDocumentSize, and one built on the spot that holds nothing but the treasure file's kind.
TEST(SaveFields, TableIsWellFormed) {
  s9::testing::CheckFieldTable(SaveFieldTable(), kDocumentSize);
  static const s9::RecordKind kinds[] = {TreasureFileKind()};
  // The size passed is kTreasureFileFirst plus 20 times 126, so 2520 bytes past that start. The
  // numbers are written out here, so a change to the count or size of these records has to be made
  // here too.
  s9::testing::CheckFieldTable({"treasurefile", kinds}, kTreasureFileFirst + 20 * 126);
}

// One row of the comparison: a field by its table name, a value to send through it, and the view
// calls that reach the same field. The value has to fit the field, and it should differ from what
// a new document already holds there, since otherwise the comparison could pass without anything
// having been written.
struct ViewCase {
  const char* kind;
  const char* field;  // as a script names it: "loyalty[7]"
  // Signed 64 bits hold every unsigned 32-bit value as well as 0 and 1 for a bool, so all the
  // getters can be compared through one type.
  std::int64_t value;
  // The int is the record number, supplied by the test and not by the row. Accessors for single
  // records ignore it.
  std::function<std::int64_t(const SaveDocument&, int)> get;
  std::function<void(SaveDocument&, int, std::int64_t)> set;  // empty: read only
};

#define GET(Record, Getter) \
  [](const SaveDocument& d, int n) -> std::int64_t { return d.Record(n).Getter; }
// Setter is the bare name here, because the macro adds the call and its single argument. A setter
// that also takes an element number does not fit and gets a handwritten lambda in the table. The
// cast keeps the low 32 bits, which is enough for every value in the rows.
#define SET(Record, Setter) \
  [](SaveDocument& d, int n, std::int64_t v) { d.Record(n).Setter(static_cast<std::uint32_t>(v)); }
// Any nonzero value becomes true, and a true getter converts to 1, so rows that use this macro
// need the value 1 to compare equal.
#define SETBOOL(Record, Setter) \
  [](SaveDocument& d, int n, std::int64_t v) { d.Record(n).Setter(v != 0); }
// For records whose accessor takes no number. The unnamed int stays in the signature so that the
// lambda still converts to the type of ViewCase::get.
#define GET0(Record, Getter) \
  [](const SaveDocument& d, int) -> std::int64_t { return d.Record().Getter; }
#define SET0(Record, Setter) \
  [](SaveDocument& d, int, std::int64_t v) { d.Record().Setter(static_cast<std::uint32_t>(v)); }

// Rows are independent, because the test makes new documents for each, so their order carries no
// meaning. Many values are large enough to expose a read of the wrong width: 123'456 is 0x1E240,
// so a getter that took just two bytes would return 57'920. The head's 0x1234'5678 has four
// different bytes, so swapped bytes show too. Where a row names an element, the number in the
// field name, the getter and the setter must be the same. The tactics rows for force and officer
// set a whole mask, with bit 30 standing for element 30.
const ViewCase kCases[] = {
    {"header", "revision", 152, GET0(Header, Revision()), SET0(Header, SetRevision)},
    {"head", "tag", 0x1234'5678, GET(Head, Tag()), SET(Head, SetTag)},
    {"head", "length", 0x0102'0304, GET(Head, Length()), SET(Head, SetLength)},
    {"world", "alliance_term", 12, GET0(World, AllianceTerm()), SET0(World, SetAllianceTerm)},

    {"district", "state_detail_a", 5, GET(District, StateDetailA()),
     SET(District, SetStateDetailA)},
    {"district", "state_detail_b", 7, GET(District, StateDetailB()),
     SET(District, SetStateDetailB)},
    {"district", "state_detail_c", 0x40, GET(District, StateDetailC()),
     SET(District, SetStateDetailC)},
    {"district", "state_detail_d", 9, GET(District, StateDetailD()),
     SET(District, SetStateDetailD)},
    {"district", "troops", 123'456, GET(District, Troops()), SET(District, SetTroops)},
    {"district", "wounded", 654'321, GET(District, Wounded()), SET(District, SetWounded)},
    {"district", "durability", 999, GET(District, Durability()), SET(District, SetDurability)},
    {"district", "x", 301, GET(District, MapX()), SET(District, SetMapX)},
    {"district", "y", 302, GET(District, MapY()), SET(District, SetMapY)},
    {"district", "city", 17, GET(District, GoverningCity()), SET(District, SetGoverningCity)},
    {"district", "facility", 16, GET(District, Facility()), SET(District, SetFacility)},
    {"district", "state", 6, GET(District, StateCode()), SET(District, SetStateCode)},
    {"district", "morale", 88, GET(District, Morale()), SET(District, SetMorale)},
    {"district", "owner", 31, GET(District, Owner()), SET(District, SetOwner)},
    {"district", "tactics[40]", 1, GET(District, TacticSetBit(40)),
     [](SaveDocument& d, int n, std::int64_t v) { d.District(n).SetTacticSetBit(40, v != 0); }},

    {"city", "merchant", 2, GET(City, Merchant()), SET(City, SetMerchant)},
    {"city", "population", 876'543, GET(City, Population()), SET(City, SetPopulation)},
    {"city", "conscripts", 76'543, GET(City, Conscripts()), SET(City, SetConscripts)},
    {"city", "state_detail_a", 1, GET(City, StateDetailA()), SET(City, SetStateDetailA)},
    {"city", "state_detail_b", 3, GET(City, StateDetailB()), SET(City, SetStateDetailB)},
    {"city", "state_detail_c", 0x40, GET(City, StateDetailC()), SET(City, SetStateDetailC)},
    {"city", "state_detail_d", 4, GET(City, StateDetailD()), SET(City, SetStateDetailD)},
    {"city", "troops", 54'321, GET(City, Troops()), SET(City, SetTroops)},
    {"city", "wounded", 4'321, GET(City, Wounded()), SET(City, SetWounded)},
    {"city", "support", 777, GET(City, PublicSupport()), SET(City, SetPublicSupport)},
    {"city", "durability", 2'345, GET(City, Durability()), SET(City, SetDurability)},
    {"city", "max_durability", 3'456, GET(City, MaxDurability()), SET(City, SetMaxDurability)},
    {"city", "income", 1'100, GET(City, Income()), SET(City, SetIncome)},
    {"city", "harvest", 1'900, GET(City, Harvest()), SET(City, SetHarvest)},
    {"city", "max_income", 1'300, GET(City, MaxIncome()), SET(City, SetMaxIncome)},
    {"city", "max_harvest", 2'000, GET(City, MaxHarvest()), SET(City, SetMaxHarvest)},
    {"city", "state", 3, GET(City, StateCode()), SET(City, SetStateCode)},
    {"city", "morale", 99, GET(City, Morale()), SET(City, SetMorale)},
    {"city", "owner", 42, GET(City, Owner()), SET(City, SetOwner)},
    {"city", "tactics[39]", 1, GET(City, TacticSetBit(39)),
     [](SaveDocument& d, int n, std::int64_t v) { d.City(n).SetTacticSetBit(39, v != 0); }},

    {"force", "money", 3'000'000, GET(Force, Money()), SET(Force, SetMoney)},
    {"force", "food", 4'000'000, GET(Force, Food()), SET(Force, SetFood)},
    {"force", "attack_target", 136, GET(Force, AttackTarget()), SET(Force, SetAttackTarget)},
    {"force", "target_type", 4, GET(Force, TargetType()), SET(Force, SetTargetType)},
    {"force", "player", 1, GET(Force, PlayerControlled()), SETBOOL(Force, SetPlayerControlled)},
    {"force", "barbarian", 1, GET(Force, Barbarian()), nullptr},
    {"force", "alliance", 4, GET(Force, AllianceState()), SET(Force, SetAllianceState)},
    {"force", "request_target", 45, GET(Force, RequestTarget()), SET(Force, SetRequestTarget)},
    {"force", "request_target_type", 5, GET(Force, RequestTargetType()),
     SET(Force, SetRequestTargetType)},
    {"force", "reputation", 9'999, GET(Force, Reputation()), SET(Force, SetReputation)},
    {"force", "ruler", 321, GET(Force, Ruler()), SET(Force, SetRuler)},
    {"force", "ruler_rank", 7, GET(Force, RulerRank()), SET(Force, SetRulerRank)},
    {"force", "delegation", 3, GET(Force, DelegationPolicy()), SET(Force, SetDelegationPolicy)},
    {"force", "country", 19, GET(Force, Country()), SET(Force, SetCountry)},
    {"force", "colour", 48, GET(Force, Colour()), SET(Force, SetColour)},
    {"force", "parent_force", 11, GET(Force, ParentForce()), SET(Force, SetParentForce)},
    {"force", "requesting_force", 12, GET(Force, RequestingForce()),
     SET(Force, SetRequestingForce)},
    {"force", "request_term", 6, GET(Force, RequestTerm()), SET(Force, SetRequestTerm)},
    {"force", "attitude[49]", 100, GET(Force, Attitude(49)),
     [](SaveDocument& d, int n, std::int64_t v) {
       // The element number comes before the value, so SET cannot build this call. A high element
       // also tests the step from one element to the next, which element 0 would leave untested.
       d.Force(n).SetAttitude(49, static_cast<std::uint32_t>(v));
     }},
    {"force", "tactics[30]", 1, GET(Force, Tactic(30)),
     [](SaveDocument& d, int n, std::int64_t v) { d.Force(n).SetTactics(v ? 1u << 30 : 0); }},

    {"treasure", "owner", 849, GET(Treasure, Owner()), SET(Treasure, SetOwner)},
    {"treasure", "kind", 12, GET(Treasure, Kind()), SET(Treasure, SetKind)},
    {"treasure", "ability", 15, GET(Treasure, Ability()), SET(Treasure, SetAbility)},
    {"treasure", "unearthed", 2, GET(Treasure, Unearthed()), SET(Treasure, SetUnearthed)},
    {"treasure", "picture", 99, GET(Treasure, Picture()), SET(Treasure, SetPicture)},
    {"treasure", "loyalty", 20, GET(Treasure, AddedLoyalty()), SET(Treasure, SetAddedLoyalty)},
    {"treasure", "tactic", 30, GET(Treasure, AddedTactic()), SET(Treasure, SetAddedTactic)},
    {"treasure", "place", 186, GET(Treasure, Place()), SET(Treasure, SetPlace)},

    {"officer", "sex", 1, GET(Officer, Female()), nullptr},
    {"officer", "general", 1, GET(Officer, IsGeneral()), SETBOOL(Officer, SetIsGeneral)},
    {"officer", "personality", 3, GET(Officer, Personality()), SET(Officer, SetPersonality)},
    {"officer", "wound", 15, GET(Officer, Wound()), SET(Officer, SetWound)},
    {"officer", "lifespan", 7, GET(Officer, Lifespan()), SET(Officer, SetLifespan)},
    {"officer", "status", 9, GET(Officer, Status()), SET(Officer, SetStatus)},
    {"officer", "reason", 13, GET(Officer, Reason()), SET(Officer, SetReason)},
    {"officer", "ambition", 14, GET(Officer, Ambition()), SET(Officer, SetAmbition)},
    {"officer", "portrait", 1'234, GET(Officer, Portrait()), SET(Officer, SetPortrait)},
    {"officer", "family", 700, GET(Officer, Family()), SET(Officer, SetFamily)},
    {"officer", "parent", 701, GET(Officer, Parent()), SET(Officer, SetParent)},
    {"officer", "place", 1'049, GET(Officer, Place()), SET(Officer, SetPlace)},
    {"officer", "experience[8]", 9'999, GET(Officer, Experience(8)),
     [](SaveDocument& d, int n, std::int64_t v) {
       // 9'999 is 0x270F, so its two bytes differ and neither is zero. Losing the high byte would
       // give 15, and swapping the two would also give another number.
       d.Officer(n).SetExperience(8, static_cast<std::uint32_t>(v));
     }},
    {"officer", "birth_year", 40, GET(Officer, BirthYear()), SET(Officer, SetBirthYear)},
    {"officer", "war", 101, GET(Officer, War()), SET(Officer, SetWar)},
    {"officer", "intelligence", 102, GET(Officer, Intelligence()), SET(Officer, SetIntelligence)},
    {"officer", "politics", 103, GET(Officer, Politics()), SET(Officer, SetPolitics)},
    {"officer", "leadership", 104, GET(Officer, Leadership()), SET(Officer, SetLeadership)},
    {"officer", "compatibility", 105, GET(Officer, Compatibility()),
     SET(Officer, SetCompatibility)},
    {"officer", "service_year", 55, GET(Officer, ServiceYear()), SET(Officer, SetServiceYear)},
    {"officer", "title", 75, GET(Officer, Title()), SET(Officer, SetTitle)},
    {"officer", "loyalty[49]", 255, GET(Officer, Loyalty(49)),
     [](SaveDocument& d, int n, std::int64_t v) {
       // 255 sets all eight bits of a byte. If the byte were read as signed, it would come back as
       // -1 and fail the comparison.
       d.Officer(n).SetLoyalty(49, static_cast<std::uint32_t>(v));
     }},
    {"officer", "tactics[30]", 1, GET(Officer, Tactic(30)),
     [](SaveDocument& d, int n, std::int64_t v) { d.Officer(n).SetTactics(v ? 1u << 30 : 0); }},

    {"unit", "flags", 0x81, GET(Unit, Flags()), SET(Unit, SetFlags)},
    {"unit", "single", 1, GET(Unit, SingleOfficer()), SETBOOL(Unit, SetSingleOfficer)},
    {"unit", "extra_orders", 9, GET(Unit, ExtraOrders()), SET(Unit, SetExtraOrders)},
    {"unit", "troops", 33'333, GET(Unit, Troops()), SET(Unit, SetTroops)},
    {"unit", "wounded", 3'333, GET(Unit, Wounded()), SET(Unit, SetWounded)},
    {"unit", "target", 136, GET(Unit, Target()), SET(Unit, SetTarget)},
    {"unit", "target_type", 9, GET(Unit, TargetType()), SET(Unit, SetTargetType)},
    {"unit", "object", 49, GET(Unit, Object()), SET(Unit, SetObject)},
    {"unit", "object_type", 5, GET(Unit, ObjectType()), SET(Unit, SetObjectType)},
    {"unit", "status", 8, GET(Unit, Status()), SET(Unit, SetStatus)},
    {"unit", "morale", 77, GET(Unit, Morale()), SET(Unit, SetMorale)},
    {"unit", "arrival", 3, GET(Unit, Arrival()), SET(Unit, SetArrival)},
    {"unit", "order", 52, GET(Unit, Order()), SET(Unit, SetOrder)},
    {"unit", "formation", 19, GET(Unit, Formation()), SET(Unit, SetFormation)},
    {"unit", "place", 186, GET(Unit, Place()), SET(Unit, SetPlace)},
    {"unit", "owner", 49, GET(Unit, Owner()), SET(Unit, SetOwner)},
    {"unit", "ships", 27, GET(Unit, Ships()), SET(Unit, SetShips)},

    {"training", "war", 61, GET(Training().Slot, CurrentWar()), nullptr},
    {"training", "intelligence", 62, GET(Training().Slot, CurrentIntelligence()), nullptr},
    {"training", "politics", 63, GET(Training().Slot, CurrentPolitics()), nullptr},
    {"training", "leadership", 64, GET(Training().Slot, CurrentLeadership()), nullptr},
    {"training", "tactic_bytes[3]", 0x7F, GET(Training().Slot, TacticByte(3)), nullptr},
    {"training", "initial_leadership", 65, GET(Training().Slot, InitialLeadership()), nullptr},
    {"training", "initial_war", 66, GET(Training().Slot, InitialWar()), nullptr},
    {"training", "initial_intelligence", 67, GET(Training().Slot, InitialIntelligence()), nullptr},
    {"training", "initial_politics", 68, GET(Training().Slot, InitialPolitics()), nullptr},
    {"training", "max_war", 69, GET(Training().Slot, MaxWar()), nullptr},
    {"training", "max_intelligence", 70, GET(Training().Slot, MaxIntelligence()), nullptr},
    {"training", "max_politics", 71, GET(Training().Slot, MaxPolitics()), nullptr},
    {"training", "max_leadership", 72, GET(Training().Slot, MaxLeadership()), nullptr},
    {"training", "focus", 2, GET(Training().Slot, Focus()), nullptr},
    {"training", "remaining_turns", 300, GET(Training().Slot, RemainingTurns()), nullptr},
};

#undef GET
#undef SET
#undef SETBOOL
#undef GET0
#undef SET0

// Checks each row in both directions. First the table writes and the view's getter reads, then the
// view's setter writes and the table reads. Getter and setter are thus each held against the table
// and not against each other, where two equal mistakes would cancel out.
TEST(SaveFields, EveryViewAccessorReadsAndWritesItsTableField) {
  for (const ViewCase& c : kCases) {
    // The trace gives the row's kind and field, for example "officer loyalty[49]", because a
    // failure inside the loop would otherwise show only the values.
    SCOPED_TRACE(std::string(c.kind) + " " + c.field);
    const s9::RecordKind* kind = SaveFieldTable().Find(c.kind);
    // An assertion and not an expectation, because the pointer is followed just below. A kind that
    // is not found ends the whole test, so the rows after it are not checked.
    ASSERT_NE(kind, nullptr);
    // Splits a name such as "loyalty[49]" into the field and the element number, which the calls
    // below pass on separately.
    const auto ref = kind->FindRef(c.field);
    ASSERT_TRUE(ref);
    // With 50 records n is 49, so a record size that is wrong by one byte puts the view 49 bytes
    // off. At record 0 the same mistake would not show.
    const int n = kind->count - 1;  // the last record: the record's place counts too
    SaveDocument doc;
    // Writes into the document's own bytes without going through the view, so the getter below is
    // the only view code this half depends on.
    s9::WriteField(*ref->field, kind->Record(doc.Data(), n), c.value, ref->element);
    EXPECT_EQ(c.get(doc, n), c.value) << "the getter reads other bytes";
    if (!c.set) continue;
    // A second document, because the first already holds the value from the table's write and
    // would hide a setter that does nothing.
    SaveDocument fresh;
    c.set(fresh, n, c.value);
    EXPECT_EQ(s9::ReadField(*ref->field, kind->Record(fresh.Data(), n), ref->element), c.value)
        << "the setter writes other bytes";
  }
}

// Text fields do not fit the integer rows above, so they are checked here. New officers go from
// table to view and new treasures from view to table, each at a high record number.
TEST(SaveFields, TextViewsReadAndWriteTheirTableFields) {
  SaveDocument doc;
  const s9::RecordKind& officers = *SaveFieldTable().Find("newofficer");
  // The span points into doc's bytes and is no copy, so what is written through it is what
  // doc.NewOfficer(99) reads.
  const s9::ByteSpan officer = officers.Record(doc.Data(), 99);
  // ASCII letters are the same bytes in BIG5, so no conversion is involved. Both names are written
  // before either is read, and they differ in length and letters, so fields that overlap or are
  // swapped would show.
  s9::WriteText(fields::new_officer::kSurname, officer, "AB");
  s9::WriteText(fields::new_officer::kGivenName, officer, "CDE");
  EXPECT_EQ(doc.NewOfficer(99).SurnameBig5(), "AB");
  EXPECT_EQ(doc.NewOfficer(99).GivenNameBig5(), "CDE");

  const s9::RecordKind& treasures = *SaveFieldTable().Find("newtreasure");
  // Name and description are both set before the table reads either, so a description written over
  // the name would be noticed.
  doc.NewTreasure(19).SetNameBig5("name");
  doc.NewTreasure(19).SetDescriptionBig5("text");
  const s9::ConstByteSpan treasure = treasures.Record(doc.Data(), 19);
  EXPECT_EQ(s9::ReadText(fields::new_treasure::kName, treasure), "name");
  EXPECT_EQ(s9::ReadText(fields::new_treasure::kDescription, treasure), "text");
}

// Tries both directions, number to name and name to number. Short fixed lists are compared with
// spelled-out names, while fields backed by a name table are compared with that table's own entry,
// so renaming an entry there does not break the test.
TEST(SaveFields, ValueNamesComeFromTheNameTablesAndThePagesLists) {
  EXPECT_EQ(s9::NameOfValue(fields::officer::kPersonality, 2), "冷静");
  EXPECT_EQ(s9::ValueNamed(fields::city::kState, "混乱"), 6);
  EXPECT_EQ(s9::ValueNamed(fields::force::kAlliance, "联盟目标"), 4);
  EXPECT_EQ(s9::NameOfValue(fields::force::kCountry, 0), CountryNameTable().Name(0));
  EXPECT_EQ(s9::ValueNamed(fields::unit::kTargetType, "建筑地点"), 9);
  EXPECT_EQ(s9::ValueNamed(fields::unit::kObjectType, "武将"), 2);
  // 255 has a name of its own here, and the tactic field below maps the same word back to 255, so
  // that value is covered in both directions.
  EXPECT_EQ(s9::NameOfValue(fields::unit::kStatus, 255), "未知");
  EXPECT_EQ(s9::ValueNamed(fields::unit::kSingle, "单人行动"), 1);
  EXPECT_EQ(s9::NameOfValue(fields::treasure::kTactic, 30), TacticNameTable().Name(30));
  EXPECT_EQ(s9::ValueNamed(fields::treasure::kTactic, "未知"), 255);
  EXPECT_EQ(s9::NameOfValue(fields::treasure::kPlace, 0), CityNameTable().Name(0));
  // One number covers both kinds of place: cities come first and districts follow from 50. So 0 is
  // city 0, and 186 is district 186 - 50 = 136.
  EXPECT_EQ(s9::NameOfValue(fields::treasure::kPlace, 186), DistrictNameTable().Name(136));
}

}  // namespace
}  // namespace savewright
