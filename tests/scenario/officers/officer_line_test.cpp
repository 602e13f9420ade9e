#include <gtest/gtest.h>

#include "common/Gbk.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/officers/OfficerLine.h"

namespace scenwright {
namespace {

// A row's line from lines that have cut no column yet.
std::string OfficerLineText(const ScenarioTables& tables, const OfficerRecord& row) {
  OfficerLines lines;
  return lines.Text(tables, row);
}

class OfficerLineTest : public ::testing::Test {
 protected:
  OfficerLineTest() {
    LoadCatalogueNames(tables);
    // The names the lines use, as the catalogue gives them (8 bytes).
    const std::pair<int, const char*> names[] = {
        {0, "阿会喃  "}, {1, "韦昭    "}, {326, "曹操    "}, {621, "刘备    "}, {700, "马云禄  "}};
    for (auto [number, name] : names) tables.OfficerIndex[number].name = name;
    for (auto& force : tables.ForceIndex) force.ruler = kNoOfficer;
    tables.ForceIndex[3].ruler = 326;    // 曹操
    tables.ForceIndex[4].ruler = 800;    // a force without ruler
    tables.CityIndex[13].owner = 3;      // 许昌
    tables.CityIndex[2].owner = 4;       // 蓟
    tables.DistrictIndex[24].owner = 3;  // 壶
  }

  OfficerRecord Row(int number, int status, int location) {
    OfficerRecord row = tables.OfficerIndex[number];
    row.number = static_cast<std::uint16_t>(number);
    row.status = static_cast<std::uint8_t>(status);
    row.location = static_cast<std::uint8_t>(location);
    row.leadership = 90;
    row.war = 7;
    row.intelligence = 255;
    row.politics = 100;
    row.compatibility = 150;
    return row;
  }

  ScenarioTables tables;
};

TEST_F(OfficerLineTest, ColumnsAreFixedWidthsOfGbkBytes) {
  struct Case {
    int number, status, location;
    const char* line;
  };
  const Case cases[] = {
      // A serving officer in a city of a force with a ruler.
      {621, 3, 13, ". 刘备     曹操     一般   许昌    90   7 255 100  150"},
      // A ruler in a district: the district's owner gives the force.
      {326, 0, 74, ". 曹操     曹操     君主   壶      90   7 255 100  150"},
      // 在野 and above serve nobody, whoever owns the place.
      {1, 5, 13, ". 韦昭     ----     在野   许昌    90   7 255 100  150"},
      {1, 9, 13, ". 韦昭     ----     特殊   许昌    90   7 255 100  150"},
      // A one-character city keeps its spaces; its owner has no ruler.
      {0, 4, 2, ". 阿会喃   ----     俘虏   蓟      90   7 255 100  150"},
      // Out-of-range status and place.
      {700, 10, 187, ". 马云禄   ----     ----   ----  90   7 255 100  150"},
  };
  for (const Case& c : cases) {
    const std::string line = OfficerLineText(tables, Row(c.number, c.status, c.location));
    EXPECT_EQ(line, c.line) << c.number;
  }
  EXPECT_EQ(s9::GbkWidth(OfficerLineText(tables, Row(621, 3, 13))), 54u);
}

TEST_F(OfficerLineTest, ForceColumnLooksTheOwnerUpNowNotTheStoredForce) {
  OfficerRecord row = Row(621, 1, 13);
  row.force = 255;  // as loaded, before the city changed hands
  EXPECT_TRUE(OfficerLineText(tables, row).starts_with(". 刘备     曹操     军团长"));
  tables.CityIndex[13].owner = 255;
  EXPECT_TRUE(OfficerLineText(tables, row).starts_with(". 刘备     ----     军团长"));
}

TEST_F(OfficerLineTest, KeptColumnsFollowNamesThatChange) {
  // One maker for many lines, as the page keeps it: a column it cut before
  // is made again when the name it came from is another.
  OfficerLines lines;
  const OfficerRecord row = Row(621, 3, 13);
  EXPECT_EQ(lines.Text(tables, row), OfficerLineText(tables, row));
  OfficerRecord renamed = row;
  renamed.name = "刘备玄德";
  tables.CityIndex[13].name = "洛阳";
  EXPECT_EQ(lines.Text(tables, renamed), ". 刘备玄德 曹操     一般   洛阳    90   7 255 100  150");
  EXPECT_EQ(lines.Text(tables, renamed), OfficerLineText(tables, renamed));
  // Another officer in the same city, and the first again with his own name.
  EXPECT_EQ(lines.Text(tables, Row(1, 3, 13)), OfficerLineText(tables, Row(1, 3, 13)));
  EXPECT_TRUE(lines.Text(tables, row).starts_with(". 刘备     曹操"));
}

TEST_F(OfficerLineTest, LoyaltyLineNamesTheRulerOrShowsDashes) {
  OfficerRecord officer = Row(621, 3, 13);
  officer.loyalty[3] = 7;
  officer.loyalty[4] = 255;
  officer.loyalty[0] = 100;
  EXPECT_EQ(LoyaltyLineText(tables, officer, 3), "曹操       7");
  EXPECT_EQ(LoyaltyLineText(tables, officer, 4), "----     255");
  EXPECT_EQ(LoyaltyLineText(tables, officer, 0), "----     100");
}

}  // namespace
}  // namespace scenwright
