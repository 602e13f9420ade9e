/*
 * Checks how the page host lays out its pages, switches between them and announces a loaded
 * document, with probe pages in place of real ones. A fixture starts a MainWindow on scripted
 * services and passes it a callback that adds six probes. The probes write their ids into a vector
 * the fixture owns, so a test can read back who was told and in which order. Tab clicks and window
 * resizes go in through the User calls, and the results are read from bounds and visibility.
 */
#include "save/shell/PageHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/ScriptedServices.h"
#include "save/shell/MainWindow.h"
#include "tests/save/shell/TempFolder.h"

namespace savewright {
namespace {

// A page that notes each document-loaded notification it hears.
class ProbePage : public SavePage {
 public:
  // The width depends on the id, so a size check also tells which page it met: id 132 is 432 wide,
  // id 128 is 428.
  ProbePage(PageContext& context, int id, std::vector<int>& heard)
      : SavePage(context, id, 300 + id, 200, {}), heard_(heard) {}
  void OnDocumentLoaded() override { heard_.push_back(DialogId()); }

 private:
  std::vector<int>& heard_;
};

struct HostFixture {
  testing::TempFolder start;
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};
  std::vector<int> heard;
  // Declared last so that it is destroyed first: its pages hold references to heard.
  std::unique_ptr<MainWindow> main;

  HostFixture() {
    services.SetCurrentFolder(start.Path());
    start.Write("SAVEWRIGHT.INI", "game\r\n");
    main = std::make_unique<MainWindow>(services, [this](PageHost& host) {
      for (int id : {128, 131, 132, 133, 134, 135})
        host.AddPage("tab" + std::to_string(id),
                     std::make_unique<ProbePage>(host.Context(), id, heard));
    });
  }
  PageHost& Host() { return main->Host(); }
  // A page counts as shown only when it is both visible and enabled, so hiding alone or disabling
  // alone gives false.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (int i = 0; i < Host().PageCount(); ++i)
      shown.push_back(Host().Page(i).Visible() && Host().Page(i).Enabled());
    return shown;
  }
};

TEST(PageHost, PagesSitBelowTheTabsAndOnlyTheSelectedOneShows) {
  HostFixture f;
  PageHost& host = f.Host();
  EXPECT_EQ(host.Name(), "129");
  EXPECT_EQ(host.Tabs().Name(), "1000");
  EXPECT_FALSE(host.Tabs().Enabled());
  EXPECT_EQ(host.Tabs().Tabs().size(), 6u);
  EXPECT_EQ(host.Page(2).Bounds().left, 1);
  EXPECT_EQ(host.Page(2).Bounds().top, 22);
  EXPECT_EQ(host.Page(2).Bounds().width, 432);  // the page's own size
  EXPECT_EQ(f.Shown(), (std::vector<bool>{true, false, false, false, false, false}));

  // No document is loaded in this test, so the tabs are still disabled and must be enabled by hand
  // before a tab is picked.
  host.Tabs().SetEnabled(true);
  host.Tabs().UserSelectTab(3);
  EXPECT_EQ(f.Shown(), (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(host.FindPage(133), &host.Page(3));
  // 129 is the host's own name, not the id of a page in it.
  EXPECT_EQ(host.FindPage(129), nullptr);
}

TEST(PageHost, DocumentLoadedRefillsEveryPageInTabOrderThenEnablesTheTabs) {
  HostFixture f;
  f.Host().DocumentLoaded();
  // Equality also shows that adding the pages notified none of them.
  EXPECT_EQ(f.heard, (std::vector<int>{128, 131, 132, 133, 134, 135}));
  EXPECT_TRUE(f.Host().Tabs().Enabled());
  EXPECT_EQ(f.Host().Tabs().CurSel(), 0);
  EXPECT_EQ(f.Shown(), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST(PageHost, AtMostTenPages) {
  HostFixture f;
  // The fixture's six pages and these four make ten, so the next one must throw.
  for (int id = 0; id < 4; ++id)
    f.Host().AddPage("more", std::make_unique<ProbePage>(f.Host().Context(), 200 + id, f.heard));
  EXPECT_THROW(f.Host().AddPage("one too many",
                                std::make_unique<ProbePage>(f.Host().Context(), 300, f.heard)),
               std::length_error);
}

TEST(PageHost, TheHostFillsTheClientAreaAndTheTabsFollowIt) {
  HostFixture f;
  s9::ui::Form& window = f.main->Window();
  EXPECT_EQ(f.main->OuterWidth(), 609);
  EXPECT_EQ(f.main->OuterHeight(), 592);
  EXPECT_EQ(f.Host().Bounds().width, window.Bounds().width);
  EXPECT_EQ(f.Host().Bounds().height, window.Bounds().height);

  EXPECT_FALSE(window.UserResize(700, 600));  // no sizing border yet
  EXPECT_TRUE(f.main->Command(143));
  EXPECT_TRUE(window.Resizable());
  ASSERT_TRUE(window.UserResize(700, 600));
  const s9::ui::Rect host = f.Host().Bounds();
  const s9::ui::Rect tabs = f.Host().Tabs().Bounds();
  EXPECT_EQ(host.left, 0);
  EXPECT_EQ(host.width, 700);
  EXPECT_EQ(host.height, 600);
  EXPECT_EQ(tabs.left, 1);
  EXPECT_EQ(tabs.top, 1);
  // One pixel stays free on either side: 700 - 2 = 698.
  EXPECT_EQ(tabs.width, 698);
  EXPECT_EQ(tabs.height, 598);
  EXPECT_EQ(f.Host().Page(0).Bounds().width, 428);  // pages keep their size
}

}  // namespace
}  // namespace savewright
