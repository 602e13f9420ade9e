// A program ends when its main window closes: whoever watches the window
// (the Qt main loop) must hear of the close after the close handler ran,
// with the window already closed.
#include <gtest/gtest.h>

#include "common/ui/Form.h"

namespace s9::ui {
namespace {

TEST(FormClose, ObserversHearTheCloseAfterTheCloseHandler) {
  Form form("F", Toolkit::Win32);
  form.Show();
  bool ended = false;  // the program's own state, set by its close handler
  form.OnClose = [&ended] { ended = true; };
  bool heardClosed = false, heardEnded = false;
  form.AddObserver([&](Control&) {
    heardClosed = heardClosed || form.Closed();
    heardEnded = heardEnded || ended;
  });
  form.Close();
  EXPECT_TRUE(heardClosed);
  EXPECT_TRUE(heardEnded);
  EXPECT_FALSE(form.Visible());
}

}  // namespace
}  // namespace s9::ui
