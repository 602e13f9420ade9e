// Controls end in any order: a child that goes first is forgotten by its
// form, and a form that ends with children still inside is not treated as a
// form once its own part is gone (the sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/Controls.h"

namespace s9::ui {
namespace {

TEST(ControlEnd, AChildThatEndsFirstIsForgottenByItsForm) {
  Form form("F", Toolkit::Vcl);
  auto group = std::make_unique<GroupBox>(&form, "Group");
  auto edit = std::make_unique<Edit>(group.get(), "Edit1");
  form.FocusControl(edit.get());
  ASSERT_EQ(form.FocusedControl(), edit.get());
  edit.reset();
  EXPECT_EQ(form.FocusedControl(), nullptr);
  EXPECT_TRUE(group->Children().empty());
}

// A dialog owning its controls as members: they end before it, and then the
// dialog itself ends with no parent to be told.
class OwningDialog : public Dialog {
 public:
  OwningDialog() : Dialog("D", Toolkit::Win32) { FocusControl(&edit); }
  Edit edit{this, "1001"};
  Label label{this, "1002"};
};

TEST(ControlEnd, ADialogEndsAfterItsOwnControls) {
  auto dialog = std::make_unique<OwningDialog>();
  Edit outlives(dialog.get(), "1003");
  dialog.reset();
  EXPECT_EQ(outlives.Parent(), nullptr);
}

}  // namespace
}  // namespace s9::ui
