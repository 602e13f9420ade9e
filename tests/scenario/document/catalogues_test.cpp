/*
 * Checks the fixed name lists of the scenario editor: officers, cities, districts and the headings
 * of its tables. Lookups return UTF-8 text padded with spaces to a set width, counted in GBK
 * bytes. One test measures the widths, one pins chosen rows to their exact text, one examines the
 * unpadded officer names shared through common code, and the last sees the names copied into the
 * scenario tables.
 */
#include "scenario/document/Catalogues.h"

#include <gtest/gtest.h>

#include <set>

#include "common/Gbk.h"
#include "common/OfficerNames.h"
#include "scenario/document/ScenarioTables.h"
#include "scenario/document/TableFills.h"

namespace scenwright {
namespace {

TEST(Catalogues, EveryEntryHasItsCatalogueWidth) {
  // Holding the lookups as function pointers lets one loop measure lists of different lengths.
  struct Catalogue {
    const char* name;
    std::string (*lookup)(int);
    int count;
    std::size_t width;
  } catalogues[] = {
      {"officer", OfficerName, 800, 8},
      {"city", CityName, 50, 4},
      {"district", DistrictName, 137, 6},
      {"province", ProvinceName, kProvinceCount, 4},
      {"status", StatusName, kStatusCount, 6},
      {"tactic", TacticName, kTacticNameCount, 4},
      {"district building", DistrictBuildingName, kDistrictBuildingCount, 4},
      {"formation column", FormationColumnHeading, kFormationColumnCount, 4},
      {"formation row", FormationRowHeading, kFormationRowCount, 4},
      {"ruler rank row", RulerRankRowHeading, kRulerRankRowCount, 6},
  };
  for (const Catalogue& c : catalogues)
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(s9::GbkWidth(c.lookup(i)), c.width)
          << c.name << " " << i << " \"" << c.lookup(i) << '"';
}

TEST(Catalogues, AnchorRowsReadAsTheGameShowsThem) {
  EXPECT_EQ(OfficerName(0), "阿会喃  ");
  EXPECT_EQ(OfficerName(1), "韦昭    ");
  EXPECT_EQ(OfficerName(326), "曹操    ");
  EXPECT_EQ(OfficerName(349), "孙权    ");
  EXPECT_EQ(OfficerName(621), "刘备    ");
  EXPECT_EQ(OfficerName(650), "倭女王  ");
  EXPECT_EQ(OfficerName(675), "灵帝    ");
  const char* fixed[] = {"北斗    ", "南斗    ", "盗贼    ", "文官    ", "士兵    ", "男      ",
                         "女      ", "老人    ", "孩童    ", "马云禄  ", "黄月英  "};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(OfficerName(691 + i), fixed[i]) << 691 + i;
  // From 702 on the number in the name is the index less 701, so 799 gives 98, and the padding
  // shrinks as the digits grow.
  EXPECT_EQ(OfficerName(702), "新1     ");
  EXPECT_EQ(OfficerName(711), "新10    ");
  EXPECT_EQ(OfficerName(799), "新98    ");

  EXPECT_EQ(CityName(2), "蓟  ");
  EXPECT_EQ(CityName(23), "秣陵");
  EXPECT_EQ(CityName(49), "南蛮");
  EXPECT_EQ(DistrictName(24), "壶    ");
  EXPECT_EQ(DistrictName(58), "子午谷");
  EXPECT_EQ(DistrictName(136), "南城  ");
  EXPECT_EQ(ProvinceName(13), "交州");
  // Rows without a name hold filler of the same width, so they pass the width test too.
  EXPECT_EQ(ProvinceName(14), "----");
  EXPECT_EQ(StatusName(0), "君主  ");
  EXPECT_EQ(StatusName(6), "未发现");
  EXPECT_EQ(TacticName(30), "妖术");
  EXPECT_EQ(DistrictBuildingName(0), "????");
  EXPECT_EQ(DistrictBuildingName(6), "阵  ");
  EXPECT_EQ(DistrictBuildingName(17), "----");
  EXPECT_EQ(FormationColumnHeading(6), "费用");
  EXPECT_EQ(FormationRowHeading(20), "水建");
  EXPECT_EQ(RulerRankRowHeading(2), "王    ");
  EXPECT_EQ(RulerRankRowHeading(9), "白身  ");
  EXPECT_EQ(RulerRankColumnHeading(1), "带兵上限");
  EXPECT_EQ(RulerRankColumnHeading(2), "所需信望");
}

TEST(Catalogues, OfficerNamesAreDistinctGbkNames) {
  const std::vector<std::string>& names = s9::OfficerNames();
  ASSERT_EQ(names.size(), 800u);
  std::set<std::string> seen;
  for (int o = 0; o < 800; ++o) {
    EXPECT_FALSE(names[o].empty()) << o;
    // At most 8 here, not exactly 8, because these names carry no padding.
    EXPECT_LE(s9::GbkWidth(names[o]), 8u) << o;
    // A character that GBK lacks would not survive the way there and back.
    EXPECT_EQ(s9::GbkToUtf8(s9::Utf8ToGbk(names[o])), names[o]) << o << " is not GBK";
    // 黄月英 stands both among the game's own characters (690) and as the
    // scenario's extra officer 701; no other name repeats.
    if (o == 701) continue;
    // The insert reports false when the name is already in the set, which pins the repeat to its
    // index.
    EXPECT_TRUE(seen.insert(names[o]).second) << names[o] << " repeats at " << o;
  }
}

TEST(Catalogues, FormCreateNamesGoIntoTheTables) {
  ScenarioTables tables;
  LoadCatalogueNames(tables);
  EXPECT_EQ(tables.OfficerIndex[326].name, "曹操    ");
  // Row 800 lies one past the last officer, 799, and stands for no officer; its name is not
  // padded.
  EXPECT_EQ(tables.OfficerIndex[800].name, "无");
  EXPECT_EQ(tables.OfficerIndex[800].status, 0);
  EXPECT_EQ(tables.CityIndex[5].name, "邺  ");
  EXPECT_EQ(tables.DistrictIndex[105].name, "巫    ");
}

}  // namespace
}  // namespace scenwright
