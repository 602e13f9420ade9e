// Labels have no window of their own: the window they sit on draws them and
// takes their clicks, on a form, on a panel and on a group box (which lets
// other clicks through), as the system's mouse delivers them.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "common/ui/Form.h"
#include "common/ui/Label.h"
#include "gui/win32/Node.h"
#include "gui/win32/Renderer.h"
#include "tests/gui/win32/Win32Testing.h"

namespace s9::win32gui::test {
namespace {

// A click of the system's mouse at a point of `hwnd`'s client area: the
// system finds the window there.
void MouseClick(HWND hwnd, int x, int y, bool doubled = false) {
  POINT at{x, y};
  ClientToScreen(hwnd, &at);
  SetCursorPos(at.x, at.y);
  INPUT clicks[4] = {};
  for (INPUT& input : clicks) input.type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = clicks[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(doubled ? 4 : 2, clicks, sizeof(INPUT));
  Settle();
}

// The pixels of the label's area not in the dialog colour: its text.
int InkIn(HWND host, const RECT& area) {
  HDC dc = GetDC(host);
  int ink = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (GetPixel(dc, x, y) != GetSysColor(COLOR_BTNFACE)) ++ink;
  ReleaseDC(host, dc);
  return ink;
}

class Win32Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds({0, 0, 320, 200});
    form.SetCaption("Labels");
    panel.SetBounds({0, 0, 150, 200});
    group.SetBounds({160, 10, 150, 100});
    group.SetText("Group");
    struct Place {
      ui::Label& label;
      ui::Rect bounds;
      int& clicks;
    };
    for (const Place& place : {Place{onPanel, {10, 10, 60, 16}, panelClicks},
                               Place{inGroup, {10, 30, 60, 16}, groupClicks}}) {
      place.label.SetBounds(place.bounds);
      place.label.SetText("甲乙丙");
      place.label.OnClick = [&clicks = place.clicks] { ++clicks; };
    }
    onPanel.OnDblClick = [this] { ++doubleClicks; };
    window = renderer->Window(form);
    form.Show();
    SetForegroundWindow(window);
    Settle();
  }
  void TearDown() override { renderer.reset(); }

  HWND HostOf(const ui::Control& control) { return renderer->NodeFor(control)->Hwnd(); }
  RECT AreaOf(const ui::Control& label) { return renderer->NodeFor(label)->Area(); }

  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  ui::Form form{"Form", ui::Toolkit::Vcl};
  ui::Control panel{&form, "Panel", ui::Kind::Panel};
  ui::GroupBox group{&form, "Group"};
  ui::Label onPanel{&panel, "OnPanel"};
  ui::Label inGroup{&group, "InGroup"};
  HWND window = nullptr;
  int panelClicks = 0, groupClicks = 0, doubleClicks = 0;
};

TEST_F(Win32Labels, EachHostDrawsItsLabelsWithoutAWindowForThem) {
  for (ui::Label* label : {&onPanel, &inGroup}) {
    Node* node = renderer->NodeFor(*label);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->Windowless());
    EXPECT_EQ(node->Hwnd(), nullptr);
    EXPECT_GT(InkIn(HostOf(*label->Parent()), AreaOf(*label)), 10) << label->Name();
  }
  // A hidden label leaves its host's background; shown again, it is drawn again.
  inGroup.SetVisible(false);
  Settle();
  EXPECT_EQ(InkIn(HostOf(group), AreaOf(inGroup)), 0);
  inGroup.SetVisible(true);
  Settle();
  EXPECT_GT(InkIn(HostOf(group), AreaOf(inGroup)), 10);
}

TEST_F(Win32Labels, ClicksOnALabelReachItAndNoOther) {
  const RECT panelLabel = AreaOf(onPanel), groupLabel = AreaOf(inGroup);
  MouseClick(HostOf(panel), panelLabel.left + 5, panelLabel.top + 5);
  EXPECT_EQ(panelClicks, 1);
  MouseClick(HostOf(group), groupLabel.left + 5, groupLabel.top + 5);
  EXPECT_EQ(groupClicks, 1);
  // Beside the labels, nothing.
  MouseClick(HostOf(panel), panelLabel.left + 5, panelLabel.bottom + 20);
  MouseClick(HostOf(group), groupLabel.left + 5, groupLabel.bottom + 20);
  EXPECT_EQ(panelClicks, 1);
  EXPECT_EQ(groupClicks, 1);
  // A double click: the first click, then the double click, which clicks too.
  MouseClick(HostOf(panel), panelLabel.left + 5, panelLabel.top + 5, true);
  EXPECT_EQ(panelClicks, 3);
  EXPECT_EQ(doubleClicks, 1);
  // A disabled label takes no clicks.
  inGroup.SetEnabled(false);
  Settle();
  MouseClick(HostOf(group), groupLabel.left + 5, groupLabel.top + 5);
  EXPECT_EQ(groupClicks, 1);
  EXPECT_EQ(panelClicks, 3);
}

}  // namespace
}  // namespace s9::win32gui::test
