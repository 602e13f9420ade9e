/*
 * Checks the built-in name tables, the lookup of a city's province and the naming of officers from
 * a save document. The tables are held against fixed counts, field widths and sample rows. Officer
 * names come from documents that a builder fills with BIG5 bytes, and are expected as simplified
 * Chinese in UTF-8. A kept name list is then updated from several documents in turn and compared
 * with names made one by one, so both ways must agree.
 */
#include "save/document/NameTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Gbk.h"
#include "save/document/OfficerDisplayName.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

TEST(NameTables, EveryTableHasItsCountAndFitsItsWidth) {
  struct Case {
    const char* name;
    const NameTable& table;
    std::size_t count, width;
  } cases[] = {
      {"officer", OfficerNameTable(), 700, 10},
      {"city", CityNameTable(), 50, 6},
      {"province", ProvinceNameTable(), 15, 6},
      {"district", DistrictNameTable(), 137, 8},
      {"facility", FacilityNameTable(), 17, 14},
      {"ruler rank", RulerRankNameTable(), 9, 8},
      {"country", CountryNameTable(), 20, 6},
      {"treasure", TreasureNameTable(), 100, 14},
      {"treasure kind", TreasureKindNameTable(), 13, 12},
      {"tactic", TacticNameTable(), 48, 6},
      {"title", TitleNameTable(), 76, 10},
      {"status", StatusNameTable(), 10, 8},
      {"personality", PersonalityNameTable(), 4, 8},
      {"formation", FormationNameTable(), 28, 8},
      {"command", CommandNameTable(), 69, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.table.Count(), c.count);
    EXPECT_EQ(c.table.Width(), c.width);
    // The bound is the table's own count, so a wrong count is reported above without reading rows
    // that do not exist.
    for (std::size_t i = 0; i < c.table.Count(); ++i) {
      const std::string_view name = c.table.Name(i);
      // Every entry is a name, and leaves room for its zero.
      EXPECT_FALSE(name.empty()) << i;
      // The limit is strict: a field of 10 bytes takes a name of at most 9, so four Chinese
      // characters of two bytes each fit and five do not.
      EXPECT_LT(s9::GbkWidth(name), c.width) << i << " " << name;
      EXPECT_EQ(s9::GbkToUtf8(s9::Utf8ToGbk(name)), name) << i;  // GBK holds it
    }
    EXPECT_EQ(c.table.Name(c.count), "");
  }
}

TEST(NameTables, RowsStandWhereTheGameHasThem) {
  // The count test cannot see two rows swapped, or one dropped and another added. Names are
  // compared exactly, so 涼 at country 15 does not match 凉.
  struct Row {
    const NameTable& table;
    std::size_t index;
    const char* name;
  } rows[] = {
      {OfficerNameTable(), 0, "阿会喃"},
      {OfficerNameTable(), 95, "关羽"},
      {OfficerNameTable(), 326, "曹操"},
      {OfficerNameTable(), 621, "刘备"},
      {OfficerNameTable(), 655, "乌丸大王"},
      {OfficerNameTable(), 699, "孩童"},
      {CityNameTable(), 0, "襄平"},
      {CityNameTable(), 15, "洛阳"},
      {CityNameTable(), 44, "交趾"},
      {CityNameTable(), 49, "南蛮"},
      {ProvinceNameTable(), 2, "翼州"},
      {ProvinceNameTable(), 5, "衮州"},
      {RulerRankNameTable(), 6, "州刺使"},
      {CountryNameTable(), 15, "涼"},
      {DistrictNameTable(), 9, "涿县"},
      {DistrictNameTable(), 136, "南城"},
      {FacilityNameTable(), 5, "大关卡(东西)"},
      {TreasureNameTable(), 99, "琴"},
      {TreasureKindNameTable(), 9, "奇书(智力)"},
      {TacticNameTable(), 40, "射台"},
      {TacticNameTable(), 47, "未知"},
      {TitleNameTable(), 75, "武卫校尉"},
      {StatusNameTable(), 9, "特殊"},
      {PersonalityNameTable(), 3, "慎重"},
      {FormationNameTable(), 20, "走舸"},
      {FormationNameTable(), 27, "无阵"},
      {CommandNameTable(), 22, "移动"},
      {CommandNameTable(), 52, "撤退"},
      {CommandNameTable(), 68, "决定请求"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.table.Name(row.index), row.name) << row.index;
}

TEST(NameTables, CitiesLieInTheirProvinces) {
  EXPECT_EQ(CityProvinceTable().size(), 50u);
  EXPECT_EQ(CityProvince(0), 1);
  EXPECT_EQ(CityProvince(15), 8);
  EXPECT_EQ(CityProvince(36), 12);
  EXPECT_EQ(CityProvince(44), 14);
  EXPECT_EQ(ProvinceNameTable().Name(14), "交州");
  // Cities 45 to 49 share province 0, so 0 is a real province; -1, given for city 50, means there
  // is none.
  for (int city = 45; city <= 49; ++city) EXPECT_EQ(CityProvince(city), 0) << city;
  EXPECT_EQ(ProvinceNameTable().Name(0), "异族");
  EXPECT_EQ(CityProvince(50), -1);
}

TEST(OfficerDisplayName, BuiltInNewAndSoldierNames) {
  fixtures::SaveFileBuilder builder(SaveVariant::Extended);
  // New officer 712: 諸葛 + 亮 in BIG5; 713: surname 張 with an empty given name.
  builder.SetBytes(SaveArea::NewOfficers, 12, 0, "\xBD\xD1\xB8\xAF");
  // SetBytes takes the record's number within its area, not the officer's: record 12 is officer
  // 712, as new officers start at 700. The surname stands at byte 0 and the given name at byte 5.
  builder.SetBytes(SaveArea::NewOfficers, 12, 5, "\xAB\x47");
  builder.SetBytes(SaveArea::NewOfficers, 13, 0, "\xB1\x69");
  const SaveDocument& document = builder.Document();
  EXPECT_EQ(OfficerDisplayName(document, 326), "曹操");
  EXPECT_EQ(OfficerDisplayName(document, 699), "孩童");
  EXPECT_EQ(OfficerDisplayName(document, 712), "诸葛亮");
  EXPECT_EQ(OfficerDisplayName(document, 713), "张");
  // Nothing was written to record 14, so officer 714 has an empty name, not a label like a
  // soldier's.
  EXPECT_EQ(OfficerDisplayName(document, 714), "");
  EXPECT_EQ(OfficerDisplayName(document, 805), "[士兵805]");
  EXPECT_EQ(OfficerDisplayName(document, 849), "[士兵849]");
  EXPECT_EQ(OfficerDisplayName(document, -1), "");
}

// Every officer's name made afresh, by number.
std::vector<std::string> OfficerDisplayNames(const SaveDocument& document) {
  std::vector<std::string> names;
  // The document's own count sets the length: 800 names for a base document, 850 for an extended
  // one.
  for (int n = 0; n < document.OfficerCount(); ++n)
    names.push_back(OfficerDisplayName(document, n));
  return names;
}

// The list a load keeps names as the document does after any change of its
// bytes or of its variant.
TEST(OfficerDisplayName, TheKeptListFollowsEveryDocumentItIsUpdatedWith) {
  fixtures::SaveFileBuilder extended(SaveVariant::Extended);
  extended.SetBytes(SaveArea::NewOfficers, 12, 0, "\xBD\xD1\xB8\xAF");
  extended.SetBytes(SaveArea::NewOfficers, 12, 5, "\xAB\x47");
  fixtures::SaveFileBuilder base(SaveVariant::Base);
  OfficerNameList list;
  EXPECT_EQ(list.Update(extended.Document()), OfficerDisplayNames(extended.Document()));
  EXPECT_EQ(list.Names()[712], "诸葛亮");
  // Only the given name changes; then only the surname, to one as long.
  extended.SetBytes(SaveArea::NewOfficers, 12, 5, "\xB1\x69");
  EXPECT_EQ(list.Update(extended.Document())[712], "诸葛张");
  // 亮亮 takes four bytes, as 諸葛 did, so a list that compared only lengths would keep the old name.
  extended.SetBytes(SaveArea::NewOfficers, 12, 0, "\xAB\x47\xAB\x47");
  EXPECT_EQ(list.Update(extended.Document())[712], "亮亮张");
  // The same list goes from 850 names to 800 and back to 850, so names of the larger document must
  // not linger in the smaller one.
  EXPECT_EQ(list.Update(base.Document()), OfficerDisplayNames(base.Document()));
  EXPECT_EQ(list.Names().size(), 800u);
  EXPECT_EQ(list.Update(extended.Document()), OfficerDisplayNames(extended.Document()));
  EXPECT_EQ(list.Names()[849], "[士兵849]");
}

}  // namespace
}  // namespace savewright
