// Both programs through their Win32 windows under a real display: each opens
// its sample, every page is chosen by a click on its tab and photographed,
// and an edit typed into a native control reaches the document.
#include <windows.h>
// (after windows.h, which they need)
#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/FileIo.h"
#include "common/ui/SpeedButton.h"
#include "gui/win32/Node.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/Services.h"
#include "save/pages/SavePages.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutBox.h"
#include "scenario/pages/map/MapPage.h"
#include "scenario/pages/rulerranks/RulerRanksPage.h"
#include "scenario/pages/tactics/TacticsPage.h"
#include "tests/gui/win32/Win32Testing.h"

namespace s9::win32gui::test {
namespace {

namespace fs = std::filesystem;

// The Win32 services with the file dialog answered: the common dialog is
// driven by a person in the desktop smoke test.
class AnsweredServices : public Services {
 public:
  using Services::Services;
  std::optional<std::string> OpenFileDialog(const ui::FileDialogRequest&) override {
    return answer;
  }
  int MessageBox(const std::string& text, const std::string& caption, ui::MessageButtons,
                 ui::MessageIcon) override {
    boxes += caption + " | " + text + "\n";
    return ui::kIdOk;
  }
  std::string answer;
  std::string boxes;
};

std::string Utf8(const fs::path& path) {
  const std::u8string u = path.u8string();
  return std::string(u.begin(), u.end());
}

class Win32Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path samples = fs::u8path(WRIGHT_SOURCE_DIR) / "samples";
    folder = fs::temp_directory_path() / ("wright-win32-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder / "game");
    for (const char* name :
         {"game/G_FaceS.s9", "game/G_FacSPK.s9", "game/image.inf", "D_Sav01.S9", "D_Sce001.s9"})
      fs::copy_file(samples / name, folder / name);
    fs::copy_file(samples / "game/image.inf", folder / "image.inf");
    std::ofstream(folder / "SAVEWRIGHT.INI", std::ios::binary) << Utf8(folder / "game") << "\r\n"
                                                               << Utf8(folder);
    previous = fs::current_path();
    fs::current_path(folder);
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(folder);
  }

  HWND TabsOf(const ui::Control& tabs) {
    Node* node = renderer->NodeFor(tabs);
    return node ? node->Hwnd() : nullptr;
  }
  void ClickTab(HWND tabs, int index) {
    RECT tab{};
    ASSERT_TRUE(TabCtrl_GetItemRect(tabs, index, &tab));
    ClickAt(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  }

  // Scenwright with the sample opened through its File menu.
  std::unique_ptr<scenwright::TForm1> OpenedScenwright() {
    auto form = std::make_unique<scenwright::TForm1>(services);
    HWND window = renderer->Window(*form);
    form->Show();
    services.answer = Utf8(folder / "D_Sce001.s9");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(MenuCommand(window, L"&Open"), 0), 0);
    Settle();
    return form;
  }

  fs::path folder, previous;
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  AnsweredServices services{*renderer};
};

TEST_F(Win32Windows, ScenwrightShowsEveryPageOfTheOpenedSample) {
  auto form = std::make_unique<scenwright::TForm1>(services);
  HWND window = renderer->Window(*form);
  form->Show();
  Settle();
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, form->Bounds().width);
  EXPECT_EQ(client.bottom, form->Bounds().height);

  services.answer = Utf8(folder / "D_Sce001.s9");
  const int open = MenuCommand(window, L"&Open");
  ASSERT_NE(open, 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(open, 0), 0);
  Settle();
  ASSERT_TRUE(form->Document().Usable()) << services.boxes;
  HWND tabs = TabsOf(form->PageControl1);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(TabCtrl_GetItemCount(tabs), 12);
  for (int page = 0; page < 12; ++page) {
    ClickTab(tabs, page);
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), page);
    char name[32];
    std::snprintf(name, sizeof name, "scenwright-%02d", page);
    EXPECT_GT(Screenshot(window, name), 30) << page;
  }
  renderer.reset();
}

TEST_F(Win32Windows, SavewrightShowsEveryPageOfTheOpenedSave) {
  std::unique_ptr<savewright::MainWindow> program = savewright::CreateSavewright(services);
  HWND window = renderer->Window(program->Window());
  program->Window().Show();
  Settle();

  services.answer = Utf8(folder / "D_Sav01.S9");
  const int open = MenuCommand(window, L"读取存档...");
  ASSERT_NE(open, 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(open, 0), 0);
  Settle();
  ASSERT_TRUE(program->Document().IsLoaded()) << services.boxes;
  HWND tabs = TabsOf(program->Host().Tabs());
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(IsWindowEnabled(tabs));
  ASSERT_EQ(TabCtrl_GetItemCount(tabs), 6);
  for (int page = 0; page < 6; ++page) {
    ClickTab(tabs, page);
    EXPECT_EQ(program->Host().Tabs().CurSel(), page);
    EXPECT_GT(Screenshot(window, "savewright-" + std::to_string(page)), 30) << page;
  }
  renderer.reset();
}

// A grid's fixed row shows each heading whole, 2 px in from the cell's left
// and clipped at its edge, as TStringGrid draws it: the 官位 grid's first
// column (45 px) holds "官位", which the system's header would cut to "官...".
TEST_F(Win32Windows, AGridsHeadingsShowWholeTwoPixelsIn) {
  auto form = OpenedScenwright();
  ClickTab(TabsOf(form->PageControl1), 4);
  HWND header = ListView_GetHeader(renderer->NodeFor(form->RulerRanks().StringGridG)->Hwnd());
  ASSERT_NE(header, nullptr);
  RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Settle();
  RECT cell{};
  ASSERT_TRUE(Header_GetItemRect(header, 0, &cell));
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  ASSERT_EQ(width, 45);

  // What the header shows, beside "官位" drawn 2 px in on the face colour.
  HDC screen = GetDC(header);
  HDC shown = CreateCompatibleDC(screen), drawn = CreateCompatibleDC(screen);
  HBITMAP shownBits = CreateCompatibleBitmap(screen, width, height);
  HBITMAP drawnBits = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldShown = SelectObject(shown, shownBits), oldDrawn = SelectObject(drawn, drawnBits);
  BitBlt(shown, 0, 0, width, height, screen, cell.left, cell.top, SRCCOPY);
  RECT all{0, 0, width, height};
  FillRect(drawn, &all, GetSysColorBrush(COLOR_BTNFACE));
  SelectObject(drawn, reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)));
  SetBkMode(drawn, TRANSPARENT);
  SetTextColor(drawn, GetSysColor(COLOR_BTNTEXT));
  RECT text{2, 0, width, height};
  DrawTextW(drawn, L"官位", -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  int differing = 0, ink = 0;
  for (int y = 2; y < height - 2; ++y)
    for (int x = 2; x < width - 2; ++x) {
      const COLORREF want = GetPixel(drawn, x, y);
      if (want != GetSysColor(COLOR_BTNFACE)) ++ink;
      if (GetPixel(shown, x, y) != want) ++differing;
    }
  SelectObject(shown, oldShown);
  SelectObject(drawn, oldDrawn);
  DeleteObject(shownBits);
  DeleteObject(drawnBits);
  DeleteDC(shown);
  DeleteDC(drawn);
  ReleaseDC(header, screen);
  EXPECT_GT(ink, 30);
  EXPECT_EQ(differing, 0);
  renderer.reset();
}

// A city button on the map shows its mark in its owner's colour, as the
// speed button's font asks; a native push button would draw it black.
TEST_F(Win32Windows, AMapButtonsMarkIsDrawnInItsFontsColour) {
  auto form = OpenedScenwright();
  ClickTab(TabsOf(form->PageControl1), 9);
  int checked = 0;
  for (int city = 0; city < form->Map().CityButtonCount(); ++city) {
    const ui::SpeedButton* button = form->Map().CityButton(city);
    const ui::Color colour = button->GetFont().color;
    if (colour == 0 || button->Text().empty()) continue;
    HWND hwnd = renderer->NodeFor(*button)->Hwnd();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(hwnd, &r);
    HDC dc = GetDC(hwnd);
    int inked = 0;
    const COLORREF want = RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) inked += GetPixel(dc, x, y) == want;
    ReleaseDC(hwnd, dc);
    EXPECT_GT(inked, 3) << button->Name() << " " << button->Text();
    ++checked;
  }
  EXPECT_GT(checked, 10);
  renderer.reset();
}

// The pointer over a city button fills the map's grid with that city, as
// the mark's hover does on the Qt desktop, and the grid's row shows.
TEST_F(Win32Windows, ThePointerOverAMapButtonShowsItsCityInTheGrid) {
  auto form = OpenedScenwright();
  ClickTab(TabsOf(form->PageControl1), 9);
  const s9::ui::StringGrid& grid = form->Map().StringGridMap;
  ASSERT_EQ(grid.Cell(0, 0), "");
  for (int city : {0, 7}) {
    HWND button = renderer->NodeFor(*form->Map().CityButton(city))->Hwnd();
    SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    Settle();
    EXPECT_EQ(grid.Cell(0, 0), form->Tables().CityIndex[city].name) << city;
  }
  // The grid has no fixed row, so no header pushes its one row out of sight.
  EXPECT_FALSE(IsWindowVisible(ListView_GetHeader(renderer->NodeFor(grid)->Hwnd())));
  renderer.reset();
}

// The about box's window waits for the main window's first paint; a menu
// command arriving sooner builds it first, so About... shows it all the same.
TEST_F(Win32Windows, AboutBoxBuiltLaterStillOpensFromTheMenu) {
  auto form = std::make_unique<scenwright::TForm1>(services);
  HWND window = renderer->Window(*form);
  renderer->WindowLater(form->AboutBox());
  form->Show();
  EXPECT_EQ(renderer->NodeFor(form->AboutBox()), nullptr);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(MenuCommand(window, L"&About..."), 0), 0);
  Node* about = renderer->NodeFor(form->AboutBox());
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(form->AboutBox().Visible());
  EXPECT_TRUE(IsWindowVisible(about->Hwnd()));
  form->AboutBox().Close();
  Settle();
  EXPECT_FALSE(IsWindowVisible(about->Hwnd()));

  // Left alone, it is built once the windows have painted.
  auto second = std::make_unique<scenwright::TForm1>(services);
  renderer->Window(*second);
  renderer->WindowLater(second->AboutBox());
  second->Show();
  Settle();
  EXPECT_NE(renderer->NodeFor(second->AboutBox()), nullptr);
  renderer.reset();
}

TEST_F(Win32Windows, TypedPowerReachesTheDocumentAndTheFile) {
  auto form = std::make_unique<scenwright::TForm1>(services);
  HWND window = renderer->Window(*form);
  form->Show();
  const std::string sample = Utf8(folder / "D_Sce001.s9");
  services.answer = sample;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(MenuCommand(window, L"&Open"), 0), 0);
  Settle();
  scenwright::TacticsPage& tactics = form->Tactics();
  // Line 45 is 强攻, tactic entry 34, whose power byte lies at 2102 + 8.
  HWND list = renderer->NodeFor(tactics.ListBoxBF)->Hwnd();
  EXPECT_TRUE(IsWindowEnabled(list));
  SendMessageW(list, LB_SETTOPINDEX, 40, 0);
  RECT line{};
  SendMessageW(list, LB_GETITEMRECT, 45, reinterpret_cast<LPARAM>(&line));
  ClickAt(list, (line.left + line.right) / 2, (line.top + line.bottom) / 2);
  ASSERT_EQ(tactics.ListBoxBF.ItemIndex(), 45);

  HWND power = renderer->NodeFor(tactics.SpinEditBF)->Hwnd();
  ASSERT_TRUE(IsWindowEnabled(power));
  SetFocus(power);
  Settle();
  EXPECT_TRUE(tactics.SpinEditBF.Focused());
  SendMessageW(power, EM_SETSEL, 0, -1);
  // A letter is refused by the spin edit's filter; the digits arrive one by one.
  for (wchar_t key : std::wstring(L"1x23")) SendMessageW(power, WM_CHAR, key, 0);
  Settle();
  EXPECT_EQ(tactics.SpinEditBF.Text(), "123");
  wchar_t shown[32] = {};
  GetWindowTextW(power, shown, 32);
  EXPECT_STREQ(shown, L"123");
  EXPECT_EQ(form->Document().U8(2110), 123);

  SendMessageW(window, WM_COMMAND, MAKEWPARAM(MenuCommand(window, L"&Save"), 0), 0);
  Settle();
  std::optional<Bytes> bytes = ReadWholeFile(sample);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->at(2110), 123);
  renderer.reset();
}

}  // namespace
}  // namespace s9::win32gui::test
