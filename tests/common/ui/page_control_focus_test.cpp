// Changing the active page in code moves the focus off a control on the
// page that goes out of sight, as VCL's TPageControl does; a control that
// stayed focused while hidden would take the next page's loaded values for
// a person's edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace s9::ui {
namespace {

struct Pages {
  Form form{"F", Toolkit::Vcl};
  PageControl pages{&form, "PageControl1"};
  TabSheet first{&pages, "TabSheet1"};
  TabSheet second{&pages, "TabSheet2"};
  TabSheet third{&pages, "TabSheet3"};
  SpinEdit spin{&first, "SpinEdit1"};
  Label label{&second, "Label1"};
  ListBox disabledList{&second, "ListBox1"};
  GroupBox group{&second, "GroupBox1"};
  Edit edit{&group, "Edit1"};
  Label onlyLabel{&third, "Label2"};
  Edit outside{&form, "Edit2"};
  std::vector<std::string> log;

  Pages() {
    for (TabSheet* sheet : {&first, &second, &third}) pages.AddPage(sheet);
    disabledList.SetEnabled(false);
    spin.OnExit = [this](Control* next) { log.push_back("exit>" + next->Name()); };
  }
};

TEST(PageControlFocus, AControlOnTheLeavingPageGivesTheFocusToTheNewPagesFirst) {
  Pages p;
  p.spin.SetFocus();
  p.pages.SetActivePageIndex(1);
  // Labels and disabled controls cannot take it; the search goes into groups.
  EXPECT_TRUE(p.edit.Focused());
  EXPECT_EQ(p.log, std::vector<std::string>{"exit>Edit1"});
}

TEST(PageControlFocus, APageWithoutFocusableControlsLeavesItWithThePageControl) {
  Pages p;
  p.spin.SetFocus();
  p.pages.SetActivePageIndex(2);
  EXPECT_TRUE(p.pages.Focused());
}

TEST(PageControlFocus, AFocusOutsideTheLeavingPageStaysWhereItIs) {
  Pages p;
  p.outside.SetFocus();
  p.pages.SetActivePageIndex(1);
  EXPECT_TRUE(p.outside.Focused());
  // A tab click focuses the page control first, so nothing is left to move.
  p.spin.SetFocus();
  p.pages.UserSelectPage(2);
  EXPECT_TRUE(p.pages.Focused());
  EXPECT_EQ(p.log, std::vector<std::string>{"exit>PageControl1"});
}

}  // namespace
}  // namespace s9::ui
