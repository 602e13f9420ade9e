// Modal dialogs run through the desktop services; the scripted services
// answer them from a queue and cancel the unanswered.
#include <gtest/gtest.h>

#include <sstream>

#include "common/ui/Controls.h"
#include "common/ui/ScriptedServices.h"

namespace s9::ui {
namespace {

struct DialogFixture {
  std::ostringstream log;
  ScriptedServices services{log};
  Dialog dialog{"136", Toolkit::Win32};
  Edit edit{&dialog, "1066"};
  std::vector<int> commands;
  int inits = 0;
  DialogFixture() {
    dialog.OnInit = [this] {
      ++inits;
      edit.SetText("loaded");
    };
    dialog.OnCommand = [this](int id) {
      commands.push_back(id);
      if (id == kIdOk || id == kIdCancel) dialog.EndDialog(id);
    };
  }
};

TEST(Modal, AQueuedAnswerRunsItsActionsInsideTheRunningDialog) {
  DialogFixture f;
  std::string seen;
  f.services.RunModalActions = [&](Dialog& d, const ScriptedServices::ModalAnswer& answer) {
    EXPECT_TRUE(d.Running());
    EXPECT_EQ(answer.actions.size(), 1u);
    seen = f.edit.Text();  // OnInit ran before the answer
    f.edit.UserType(answer.actions[0][1]);
    d.OnCommand(kIdOk);
  };
  f.services.QueueModal({"136", {{"type", "42"}}});
  EXPECT_EQ(f.services.RunModal(f.dialog), kIdOk);
  EXPECT_EQ(seen, "loaded");
  EXPECT_EQ(f.edit.Text(), "42");
  EXPECT_EQ(f.inits, 1);
  EXPECT_EQ(f.commands, std::vector<int>{kIdOk});
  EXPECT_FALSE(f.dialog.Running());
  EXPECT_FALSE(f.dialog.Visible());
  EXPECT_EQ(f.log.str(), "");
}

TEST(Modal, AnUnansweredDialogIsCancelled) {
  DialogFixture f;
  bool ran = false;
  f.services.RunModalActions = [&](Dialog&, const ScriptedServices::ModalAnswer&) { ran = true; };
  // An answer for another dialog waits for that one.
  f.services.QueueModal({"150", {}});
  EXPECT_EQ(f.services.RunModal(f.dialog), kIdCancel);
  EXPECT_EQ(f.log.str(), "cancelled modal 136\n");
  EXPECT_EQ(f.commands, std::vector<int>{kIdCancel});
  EXPECT_FALSE(ran);

  Dialog other("150", Toolkit::Win32);
  EXPECT_EQ(f.services.RunModal(other), kIdCancel);  // answered, but left open: closed
  EXPECT_TRUE(ran);
  EXPECT_EQ(f.log.str(), "cancelled modal 136\n");
}

}  // namespace
}  // namespace s9::ui
