#include "scenario/pages/districts/DistrictsPage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/cities/CitiesPage.h"
#include "tools/fixtures/ScenarioFileBuilder.h"

namespace scenwright {
namespace {

// A double click on an officer list with no rows stays where it is; uidrive
// cannot click a row that is not there, so the handlers are called directly.
TEST(PlaceOfficerLists, DoubleClickOnAnEmptyListDoesNothing) {
  const std::string path = testing::TempDir() + "D_Sce_empty.s9";
  fixtures::ScenarioFileBuilder().WriteTo(path);
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  services.QueueOpen(path);
  form.Open1Click();

  form.ShowPage(8);
  DistrictsPage& districts = form.Districts();
  districts.ListBoxDY.SetItemIndex(4);
  districts.ListBoxDYClick();
  ASSERT_EQ(districts.ListBoxDYWJ.Count(), 0);
  districts.ListBoxDYWJDblClick();
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 8);

  // Every officer of the neutral file is in city 0; city 1 has none.
  form.ShowPage(7);
  CitiesPage& cities = form.Cities();
  cities.ListBoxCS.SetItemIndex(1);
  cities.ListBoxCSClick();
  ASSERT_EQ(cities.ListBoxCSWJ.Count(), 0);
  cities.ListBoxCSWJDblClick();
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 7);
}

}  // namespace
}  // namespace scenwright
