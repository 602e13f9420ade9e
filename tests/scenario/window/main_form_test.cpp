/*
 * Checks what a freshly built TForm1 shows before any scenario is opened: its pages, menu
 * captions, font, size and file dialog. Each test builds its own form on scripted services, which
 * record dialog requests and write to a log instead of showing windows. The expected texts are
 * written out here, so a change to the layout tables must be repeated in these tests.
 */
#include "scenario/pages/MainForm.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainFormLayout.h"
#include "scenario/pages/titles/TitlesPage.h"

namespace scenwright {
namespace {

TEST(MainForm, StartsWithTwelvePagesInIndexOrderAndNoDocument) {
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  const char* captions[] = {"兵法", "阵型", "建筑", "爵位", "官位", "势力",
                            "人物", "城市", "地域", "地图", "宝物", "剧本"};
  const char* sheets[] = {"TabSheet1", "TabSheet2",  "TabSheet6",  "TabSheet3",
                          "TabSheet4", "TabSheet5",  "TabSheet7",  "TabSheet8",
                          "TabSheet9", "TabSheet10", "TabSheet11", "TabSheet12"};
  // Stops the test on a wrong count, as the loop below indexes the pages without a check.
  ASSERT_EQ(form.PageControl1.Pages().size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(form.PageControl1.Pages()[i]->Text(), captions[i]);
    EXPECT_EQ(form.PageControl1.Pages()[i]->Name(), sheets[i]);
  }
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  // Page indexes count from 0, so 9 is the tenth page, TabSheet10. The sheet names do not follow
  // the index everywhere: TabSheet6 stands at index 2.
  form.ShowPage(9);
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 9);
  EXPECT_FALSE(form.Save1.Enabled());
  EXPECT_FALSE(form.SaveAs.Enabled());
  EXPECT_FALSE(form.Reload1.Enabled());
  EXPECT_TRUE(form.Open1.Enabled());
  // The name tables are filled without a file. Entry 800 comes after officers 0 to 799 and holds
  // the name for no officer.
  EXPECT_EQ(form.Tables().OfficerIndex[800].name, "无");
  EXPECT_EQ(form.FindControl("ListBoxGW"), &form.Titles().ListBoxGW);
  EXPECT_EQ(form.Titles().ListBoxGW.Count(), 96);
  EXPECT_EQ(form.Titles().ListBoxGW.Items()[95], " - ");
  EXPECT_EQ(form.Titles().ListBoxGW.Items()[94], " - 武卫校尉");
}

TEST(MainForm, MenuItemsTakeTheirLayoutRowsByName) {
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  const std::pair<s9::ui::MenuItem*, const char*> items[] = {
      {&form.File1, "&File"},   {&form.Open1, "&Open"},        {&form.Reload1, "&Reload"},
      {&form.Save1, "&Save"},   {&form.SaveAs, "Sa&ve as..."}, {&form.Exit1, "&Exit"},
      {&form.About1, "&About"}, {&form.About2, "&About..."}};
  for (const auto& [item, caption] : items) EXPECT_EQ(item->Text(), caption) << item->Name();
  // A name without a layout row throws, so a misspelt item cannot pass with an empty caption.
  EXPECT_THROW(layout::MenuRow("Open2"), std::logic_error);
}

TEST(MainForm, FileDialogsAskWithTheirTitlesAndFilters) {
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  EXPECT_EQ(form.GetFont().name, "宋体");
  EXPECT_EQ(form.GetFont().pixels, 12);
  EXPECT_EQ(form.Bounds().width, 392);
  EXPECT_EQ(form.Bounds().height, 424);
  EXPECT_EQ(form.Caption(), "Scenwright");
  // No answer is queued, so the dialog counts as cancelled. The request is recorded all the same,
  // and its title and filter can be read.
  form.Open1Click();
  const s9::ui::FileDialogRequest& open = services.LastFileRequest();
  EXPECT_EQ(open.title, "请选择剧本文件；");
  EXPECT_EQ(open.filter, "San9 Scenario file (D_Sce***.s9)|D_Sce***.s9|All files (*.*)|*.*");
  EXPECT_EQ(open.defaultExtension, ".s9");
  EXPECT_EQ(log.str(), "cancelled open\n");
}

}  // namespace
}  // namespace scenwright
