/*
 * Builds scenario bytes in memory, turns them into a document and checks what the Fill functions
 * copy from it into ScenarioTables. SyncCityOwners goes the other way, from the filled tables into
 * the document's header. Order matters: cities and districts are filled before officers, whose
 * force is taken from the owner of their place, and forces and cities are filled before the sync.
 */
#include "scenario/document/ScenarioFields.h"
#include "scenario/document/TableFills.h"

#include <gtest/gtest.h>

#include "scenario/document/Catalogues.h"
#include "tools/fixtures/ScenarioFileBuilder.h"

namespace scenwright {
namespace {

using fixtures::ScenarioFileBuilder;

ScenarioDocument DocumentOf(const ScenarioFileBuilder& builder) {
  ScenarioDocument doc;
  doc.MutableBuffer() = builder.Bytes();
  return doc;
}

TEST(TableFills, CopyEachBlockFieldFromItsOffset) {
  ScenarioFileBuilder b;
  // 0xFFFFFFF6 is -10 when read as a signed 32-bit number, which is what the table must show.
  b.Set("force.gold", 3, 0xFFFFFFF6u)
      .Set("force.ruler", 3, 700)
      .Set("force.tactics", 3, 0x80000005);
  b.Set(kForceBlock.Entry(3) + fields::force::kFriendship.offset + 49, 1, 77);
  b.Set("city.owner", 7, 3).Set("city.population", 7, 999999).Set("city.rockfall", 7, 0x80);
  b.Set("district.owner", 136, 3).Set("district.garrison", 136, 500000);
  b.Set("district.building", 136, 0x0010);
  // Locations below 50 are cities and the districts follow: 50 + 136 = 186 is district 136. The
  // 187 given to officer 8 is one past that and must lead to no owner, 255.
  b.Set("officer.location", 5, 7).Set("officer.location", 6, 50 + 136);
  b.Set("officer.location", 8, 187).Set("officer.birth", 5, 255);
  // Proficiencies are two bytes wide, so element 8 starts at 8 * 2 = 16.
  b.Set(kOfficerBlock.Entry(5) + fields::officer::kProficiency.offset + 16, 2, 9999);
  b.Set(kOfficerBlock.Entry(799) + fields::officer::kLoyalty.offset + 49, 1, 120);
  b.Set(kOfficerBlock.Entry(799) + fields::officer::kLoyalty.offset, 1, 7);
  b.Set("treasure.holder", 99, 700).Set("treasure.location", 99, 186);
  const ScenarioDocument doc = DocumentOf(b);
  ScenarioTables t;
  LoadCatalogueNames(t);
  FillForceIndex(doc, t);
  FillCityIndex(doc, t);
  FillDistrictIndex(doc, t);
  FillOfficerIndex(doc, t);
  FillTreasureIndex(doc, t);

  EXPECT_EQ(t.ForceIndex[3].gold, -10);
  EXPECT_EQ(t.ForceIndex[3].ruler, 700);
  // The low byte is stored first, so byte 3 of 0x80000005 is 0x80.
  EXPECT_EQ(t.ForceIndex[3].tactics[3], 0x80);
  EXPECT_EQ(t.ForceIndex[3].friendship[49], 77);
  EXPECT_EQ(t.ForceIndex[4].ruler, 0xFFFF);
  EXPECT_EQ(t.CityIndex[7].owner, 3);
  EXPECT_EQ(t.CityIndex[8].owner, 255);  // 0xFFFF read as its low byte
  EXPECT_EQ(t.CityIndex[7].population, 999999u);
  EXPECT_EQ(t.CityIndex[7].rockfall, 0x80);
  EXPECT_EQ(t.CityIndex[7].name, CityName(7));
  EXPECT_EQ(t.DistrictIndex[136].garrison, 500000u);
  EXPECT_EQ(t.DistrictIndex[136].building, 16);
  EXPECT_EQ(t.DistrictIndex[0].building, 255);
  // An officer's force is the owner of the place he stands in, at fill time.
  EXPECT_EQ(t.OfficerIndex[5].force, 3);
  EXPECT_EQ(t.OfficerIndex[6].force, 3);
  EXPECT_EQ(t.OfficerIndex[7].force, 255);
  EXPECT_EQ(t.OfficerIndex[8].force, 255);
  EXPECT_EQ(t.OfficerIndex[5].birth, 255);
  EXPECT_EQ(t.OfficerIndex[5].proficiency[8], 9999);
  EXPECT_EQ(t.OfficerIndex[5].number, 5);
  EXPECT_EQ(t.OfficerIndex[799].loyalty[49], 120);
  EXPECT_EQ(t.OfficerIndex[799].loyalty[0], 7);
  // Officers run from 0 to 799; entry 800 is an extra one for "nobody" and is not read from an
  // officer record.
  EXPECT_EQ(t.OfficerIndex[800].name, "无");
  EXPECT_EQ(t.OfficerIndex[800].status, 0);
  EXPECT_EQ(t.TreasureIndex[99].holder, 700);
  EXPECT_EQ(t.TreasureIndex[99].location, 186);
}

TEST(SyncCityOwners, FollowsTheCityTableAndSkipsOwnersWithoutRuler) {
  ScenarioFileBuilder b;
  // 799 is the last real officer, so a ruler of 800 means that force 2 has none.
  b.ForceRuler(1, 326).ForceRuler(2, 800).ForceRuler(3, 799);
  b.Set("header.city_owner", 0, 9).Set("city.owner", 0, 1);     // ruled owner: becomes 1
  b.Set("header.city_owner", 1, 9).Set("city.owner", 1, 2);     // owner without ruler: stays 9
  b.Set("header.city_owner", 2, 9).Set("city.owner", 2, 0xFF);  // no owner: becomes FF
  b.Set("header.city_owner", 3, 9).Set("city.owner", 3, 3);     // ruler 799 counts
  b.Set("header.city_owner", 4, 9).Set("city.owner", 4, 60);    // out of range: no owner
  ScenarioDocument doc = DocumentOf(b);
  ScenarioTables t;
  FillForceIndex(doc, t);
  FillCityIndex(doc, t);
  // Taken before the sync, to show that no byte outside the first five header owners changes.
  const s9::Bytes before = doc.Buffer();
  SyncCityOwners(doc, t);
  const int expected[] = {1, 9, 0xFF, 3, 0xFF};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(doc.U8(fields::header::kCityOwner.offset + c), expected[c]) << c;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i < fields::header::kCityOwner.offset || i >= fields::header::kCityOwner.offset + 5) {
      ASSERT_EQ(doc.Buffer()[i], before[i]) << "byte " << i;
    }
  }
}

}  // namespace
}  // namespace scenwright
