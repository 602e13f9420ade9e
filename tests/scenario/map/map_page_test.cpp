/*
 * Pins the colours of forces and the city buttons that a loaded scenario puts on the map sheet.
 * The page test writes a small scenario file, opens it twice and reloads it through a TForm1 whose
 * file dialogs are answered from a queue. It then reads the buttons back both as children of
 * TabSheet10 and through the form's Map().
 */
#include "scenario/pages/map/MapPage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/map/ForceColourTable.h"
#include "tools/fixtures/ScenarioFileBuilder.h"

namespace scenwright {
namespace {

TEST(ForceColour, TableEntriesAndTheDerivedColourOfForcesWithoutOne) {
  struct Case {
    int force;
    s9::ui::Color colour;
  };
  // Force 50 has no entry of its own: 50 * 0x2201 = 0x06A432, whose low byte 0x32 is the red,
  // giving 0x32A406. Force 255 is white, not the 0xFFDE21 the product would give.
  const Case cases[] = {
      {0, 0x0000FF},  {2, 0xFF0000},   {23, 0x8B7B8B},
      {34, 0x6644B7}, {35, 0x23A604},  // 35 * 0x2201 = 0x04A623, red in the low byte
      {44, 0x2CD805}, {45, 0x2176EE},  {49, 0x800000},
      {50, 0x32A406}, {254, 0xFEBC21}, {255, 0xFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(ForceColour(c.force), c.colour) << "force " << c.force;
}

int MapButtonsOn(const s9::ui::Control& sheet) {
  int count = 0;
  for (const s9::ui::Control* child : sheet.Children())
    if (child->Name().rfind("MapButton", 0) == 0) ++count;
  return count;
}

TEST(MapPage, ASecondOpenReplacesTheFiftyButtonsAtTheirPlaces) {
  const std::string path = testing::TempDir() + "D_Sce_map.s9";
  fixtures::ScenarioFileBuilder().ForceRuler(2, 326).CityOwner(0, 2).WriteTo(path);
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  EXPECT_EQ(MapButtonsOn(form.TabSheet10), 0);
  // Each click takes one queued path, so the queue is filled again every round. Buttons kept from
  // earlier loads would make the count 100 or 150.
  for (int open = 0; open < 2; ++open) {
    services.QueueOpen(path);
    form.Open1Click();
  }
  form.Reload1Click();
  EXPECT_EQ(MapButtonsOn(form.TabSheet10), 50);
  ASSERT_EQ(form.Map().CityButtonCount(), 50);

  // 襄平 at (296, 13) and 南蛮 at (26, 281) on a picture placed at (13, 13).
  const s9::ui::SpeedButton& first = *form.Map().CityButton(0);
  EXPECT_EQ(form.FindControl("MapButton0"), &first);
  EXPECT_EQ(first.Bounds().left, 309);
  EXPECT_EQ(first.Bounds().top, 26);
  EXPECT_EQ(first.Bounds().width, 16);
  EXPECT_EQ(first.Bounds().height, 16);
  EXPECT_TRUE(first.GetFont().bold);
  EXPECT_EQ(first.GetFont().pixels, 12);
  EXPECT_EQ(first.Text(), "曹");
  const s9::ui::SpeedButton& last = *form.Map().CityButton(49);
  EXPECT_EQ(last.Bounds().left, 39);
  EXPECT_EQ(last.Bounds().top, 294);
  EXPECT_EQ(last.Text(), "空");
}

}  // namespace
}  // namespace scenwright
