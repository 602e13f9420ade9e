// A person's action moves the focus before anything else happens, and the
// pages' focus guards ask Focused() inside exit, enter and change handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace s9::ui {
namespace {

struct FocusFixture {
  Form form{"F", Toolkit::Vcl};
  Edit edit{&form, "Edit1"};
  ListBox list{&form, "ListBox1"};
  Label label{&form, "Label1"};
  Image image{&form, "Image1"};
  SpeedButton speed{&form, "SpdBtn1"};
  std::vector<std::string> log;

  FocusFixture() {
    list.SetItems({"a", "b"});
    for (Control* c : std::vector<Control*>{&edit, &list, &label, &image, &speed}) {
      c->OnEnter = [this, c](Control* other) {
        log.push_back(c->Name() + ".enter<" + (other ? other->Name() : "-") + Focus(c));
      };
      c->OnExit = [this, c](Control* other) {
        log.push_back(c->Name() + ".exit>" + (other ? other->Name() : "-") + Focus(c));
      };
      c->OnClick = [this, c] { log.push_back(c->Name() + ".click" + Focus(c)); };
    }
    edit.OnChange = [this] { log.push_back("Edit1.change" + Focus(&edit)); };
  }

  // Who holds the focus while a handler runs.
  std::string Focus(Control* c) const {
    Control* focused = form.FocusedControl();
    return std::string("[") + (focused ? focused->Name() : "-") + (c->Focused() ? "*" : "") + "]";
  }
};

TEST(Focus, MovesFirstThenExitKnowsTheNewControlThenEnter) {
  FocusFixture f;
  f.edit.UserType("x");
  f.list.UserClickRow(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{
                       "Edit1.enter<-[Edit1*]",
                       "Edit1.change[Edit1*]",
                       // The old control hears of its exit when the focus has moved.
                       "Edit1.exit>ListBox1[ListBox1]",
                       "ListBox1.enter<Edit1[ListBox1*]",
                       "ListBox1.click[ListBox1*]",
                   }));
}

TEST(Focus, LabelsImagesAndSpeedButtonsAreClickedWithoutTakingIt) {
  FocusFixture f;
  f.edit.UserType("7");
  f.log.clear();
  f.label.UserClick();
  f.image.UserClick();
  f.speed.UserClick();
  EXPECT_EQ(f.log, (std::vector<std::string>{
                       "Label1.click[Edit1]",
                       "Image1.click[Edit1]",
                       "SpdBtn1.click[Edit1]",
                   }));
  EXPECT_TRUE(f.edit.Focused());
  for (Control* c : std::vector<Control*>{&f.label, &f.image, &f.speed}) {
    c->SetFocus();
    EXPECT_TRUE(f.edit.Focused()) << c->Name();
  }
}

TEST(Focus, ChangesMadeInCodeMoveNoFocus) {
  FocusFixture f;
  f.list.UserClickRow(0);
  f.log.clear();
  f.edit.SetText("loaded");
  f.list.SetItemIndex(1);
  // A focus guard in the change handler sees that the edit is not focused.
  EXPECT_EQ(f.log, (std::vector<std::string>{"Edit1.change[ListBox1]"}));
}

TEST(Focus, AnExitHandlerThatMovesTheFocusOnWins) {
  FocusFixture f;
  Button other(&f.form, "Button1");
  f.edit.UserType("1");
  f.edit.OnExit = [&](Control*) { f.edit.SetFocus(); };  // a validation that keeps the focus
  other.UserClick();
  EXPECT_TRUE(f.edit.Focused());
  EXPECT_FALSE(other.Focused());
}

}  // namespace
}  // namespace s9::ui
