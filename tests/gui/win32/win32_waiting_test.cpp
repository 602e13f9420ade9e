// Combo boxes wait for the first paint while a window is first built: their
// hosts draw them meanwhile exactly as the real ones then look, the real ones
// keep the tab order, and a person's click that arrives before they are made
// still reaches the real control.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "common/ui/Label.h"
#include "gui/win32/Node.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/Services.h"
#include "tests/gui/win32/Win32Testing.h"

namespace s9::win32gui::test {
namespace {

// Every message but the timer's, which would make the waiting controls.
void SettleWithoutTimers() {
  DWORD last = GetTickCount();
  while (GetTickCount() - last < 300) {
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE)) {
      any = true;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (any) last = GetTickCount();
    Sleep(10);
  }
}

// The client area as the screen shows it.
std::vector<COLORREF> Shown(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

class Win32Waiting : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds({0, 0, 300, 160});
    form.SetCaption("Waiting");
    panel.SetBounds({0, 0, 300, 160});
    before.SetBounds({10, 10, 60, 20});
    plain.SetBounds({80, 10, 100, 20});
    plain.SetItems({"甲", "乙丙", "丁"});
    plain.SetItemIndex(1);
    after.SetBounds({190, 10, 60, 20});
    group.SetBounds({10, 50, 280, 100});
    group.SetText("Group");
    swatches.SetBounds({10, 20, 120, 20});
    swatches.SetOwnerDrawn(true);
    swatches.SetItems({"红", "绿"});
    swatches.SetItemColor(0, 0xFF0000);
    swatches.SetItemColor(1, 0x00FF00);
    swatches.SetItemIndex(1);
    disabled.SetBounds({140, 20, 120, 20});
    disabled.SetItems({"戊"});
    disabled.SetItemIndex(0);
    disabled.SetEnabled(false);
    empty.SetBounds({10, 60, 120, 20});
    empty.SetItems({"己"});
    plain.OnDropDown = [this] { ++dropDowns; };
  }
  void TearDown() override { renderer.reset(); }

  HWND Show() {
    HWND window = renderer->Window(form);
    form.Show();
    renderer->Flush();
    SetForegroundWindow(window);
    return window;
  }
  HWND HwndOf(const ui::Control& control) { return renderer->NodeFor(control)->Hwnd(); }

  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  ui::Form form{"Form", ui::Toolkit::Vcl};
  ui::Control panel{&form, "Panel", ui::Kind::Panel};
  ui::Edit before{&panel, "Before"};
  ui::ComboBox plain{&panel, "Plain"};
  ui::Edit after{&panel, "After"};
  ui::GroupBox group{&panel, "Group"};
  ui::ComboBox swatches{&group, "Swatches"};
  ui::ComboBox disabled{&group, "Disabled"};
  ui::ComboBox empty{&group, "Empty"};
  int dropDowns = 0;
};

TEST_F(Win32Waiting, HostsDrawWaitingComboBoxesAsTheRealOnesLook) {
  HWND window = Show();
  SettleWithoutTimers();
  ASSERT_TRUE(renderer->Waiting());
  for (const ui::ComboBox* box : {&plain, &swatches, &disabled, &empty})
    EXPECT_EQ(HwndOf(*box), nullptr) << box->Name();
  const std::vector<COLORREF> standIns = Shown(window);

  renderer->MakeWaiting();
  Settle();
  EXPECT_FALSE(renderer->Waiting());
  for (const ui::ComboBox* box : {&plain, &swatches, &disabled, &empty})
    EXPECT_NE(HwndOf(*box), nullptr) << box->Name();
  const std::vector<COLORREF> real = Shown(window);
  ASSERT_EQ(standIns.size(), real.size());
  int differ = 0;
  for (std::size_t i = 0; i < real.size(); ++i) differ += standIns[i] != real[i];
  EXPECT_EQ(differ, 0);
  // The real ones are where they would have been in the tab order.
  EXPECT_EQ(GetNextDlgTabItem(window, HwndOf(before), FALSE), HwndOf(plain));
  EXPECT_EQ(GetNextDlgTabItem(window, HwndOf(plain), FALSE), HwndOf(after));
}

TEST_F(Win32Waiting, AClickBeforeTheFirstPaintReachesTheRealComboBox) {
  HWND window = Show();
  ASSERT_TRUE(renderer->Waiting());
  // Queued before anything is painted or made, where the combo box will be.
  POINT at{plain.Bounds().left + plain.Bounds().width - 8, plain.Bounds().top + 8};
  ClientToScreen(window, &at);
  SetCursorPos(at.x, at.y);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
  // A timer of the thread's own wakes the loop while nothing else comes.
  const UINT_PTR ticks = SetTimer(nullptr, 0, 50, nullptr);
  const DWORD start = GetTickCount();
  RunMessagesUntil(*renderer, [&] { return dropDowns > 0 || GetTickCount() - start > 3000; });
  KillTimer(nullptr, ticks);
  EXPECT_EQ(dropDowns, 1);
  EXPECT_FALSE(renderer->Waiting());
  SendMessageW(HwndOf(plain), CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
}  // namespace s9::win32gui::test
