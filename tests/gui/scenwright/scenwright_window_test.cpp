#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/FileIo.h"
#include "gui/FileStart.h"
#include "gui/QtServices.h"
#include "gui/Renderer.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/formations/FormationsPage.h"
#include "scenario/pages/rulerranks/RulerRanksPage.h"
#include "scenario/pages/tactics/TacticsPage.h"
#include "tests/gui/GuiTesting.h"

namespace s9::gui::test {
namespace {

// Scenwright as its program start makes it, opened on the sample scenario
// through the menu and the file dialog, as a person opens it.
class ScenwrightWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    sample = folder.filePath("D_Sce001.s9");
    ASSERT_TRUE(QFile::copy(QStringLiteral(WRIGHT_SOURCE_DIR "/samples/D_Sce001.s9"), sample));
    services.SetUseQtDialogs(true);
    services.SetDefaultFolder(folder.path());
    form = std::make_unique<scenwright::TForm1>(services);
    window = renderer->Window(*form);
    form->Show();
    Settle();
  }
  void TearDown() override {
    // The window goes before the form it shows.
    renderer.reset();
    form.reset();
  }

  QAction* MenuAction(const QString& menu, const QString& item) {
    return test::MenuAction(window, item, menu);
  }

  void OpenSample() {
    WhenFileDialogOpens(sample, [this](QFileDialog* dialog) {
      EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    });
    QAction* open = MenuAction("&File", "&Open");
    ASSERT_NE(open, nullptr);
    open->trigger();
    Settle();
  }

  QTemporaryDir folder;
  QString sample;
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  QtServices services{*renderer};
  std::unique_ptr<scenwright::TForm1> form;
  QWidget* window = nullptr;
};

TEST_F(ScenwrightWindow, StartsAsAFixedWindowWithItsMenu) {
  EXPECT_EQ(window->windowTitle(), "Scenwright");
  QWidget* client = renderer->WidgetFor(form->PageControl1)->parentWidget();
  EXPECT_EQ(client->size(), QSize(392, 424));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  QAction* reload = MenuAction("&File", "&Reload");
  ASSERT_NE(reload, nullptr);
  EXPECT_FALSE(reload->isEnabled());
}

TEST_F(ScenwrightWindow, EveryPageShowsTheOpenedSample) {
  OpenSample();
  ASSERT_TRUE(form->Document().Usable());
  EXPECT_TRUE(MenuAction("&File", "&Reload")->isEnabled());
  auto* bar = renderer->WidgetFor(form->PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 12);
  for (int page = 0; page < bar->count(); ++page) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    Settle();
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), page);
    QImage shot =
        Screenshot(window, QStringLiteral("scenwright-%1").arg(page, 2, 10, QLatin1Char('0')));
    EXPECT_GT(DistinctColours(shot), 30) << page;
  }
}

TEST_F(ScenwrightWindow, NoPageClipsItsTexts) {
  OpenSample();
  auto* bar = renderer->WidgetFor(form->PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  std::vector<std::string> clipped;
  for (int page = 0; page < bar->count(); ++page) {
    form->ShowPage(page);
    Settle();
    for (const std::string& text : ClippedTexts(window)) clipped.push_back(text);
  }
  EXPECT_EQ(clipped, std::vector<std::string>{});
}

TEST_F(ScenwrightWindow, TypedPowerReachesTheDocumentAndTheFile) {
  OpenSample();
  scenwright::TacticsPage& tactics = form->Tactics();
  auto* list = qobject_cast<QListWidget*>(renderer->WidgetFor(tactics.ListBoxBF));
  ASSERT_NE(list, nullptr);
  // Line 45 is 强攻, tactic entry 34, whose power byte lies at 2102 + 8.
  list->scrollToItem(list->item(45));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(45)).center());
  ASSERT_EQ(tactics.ListBoxBF.ItemIndex(), 45);
  auto* power = renderer->WidgetFor(tactics.SpinEditBF)->findChild<QLineEdit*>();
  ASSERT_TRUE(power->isEnabled());
  QTest::mouseClick(power, Qt::LeftButton);
  power->selectAll();
  TypeKeys(power, "123");
  EXPECT_EQ(form->Document().U8(2110), 123);

  // Saving through the menu writes it to the file.
  MenuAction("&File", "&Save")->trigger();
  Settle();
  auto bytes = ReadWholeFile(sample.toStdString());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->at(2110), 123);
}

// A file named on the command line opens once the program runs, and a file
// dropped on the window opens the same way, with Open's checks and messages.
TEST_F(ScenwrightWindow, AFileNamedAtStartOrDroppedOnTheWindowOpensAsOpenDoes) {
  const auto open = [this](const std::string& path) { form->OpenChosen(path); };
  AcceptFileDrops(window, open);
  const StartArguments start =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/scenwright"), sample}, "1.0");
  ASSERT_FALSE(start.exitCode);
  OpenWhenRunning(start.file, open);
  EXPECT_FALSE(form->Document().Usable());  // not before the event loop runs
  Settle();
  EXPECT_EQ(form->StaBar.Text(), "D_Sce001.s9: 719714 bytes read.");
  EXPECT_TRUE(MenuAction("&File", "&Save")->isEnabled());

  ASSERT_TRUE(QDir(folder.path()).mkdir("other"));
  const QString other = folder.filePath("other/scen.bin");
  ASSERT_TRUE(QFile::copy(sample, other));
  // Several files are not one file to open.
  EXPECT_FALSE(DropFiles(window, {sample, other}));
  QString warning;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(DropFiles(window, {other}));
  Settle();
  EXPECT_EQ(warning, QString::fromUtf8("警告：可能为无效剧本文件。"));
  EXPECT_EQ(form->StaBar.Text(), "scen.bin: 719714 bytes read.");
  EXPECT_EQ(form->Document().FilePath(), other.toStdString());
}

TEST(StartArguments, HelpAndABadCommandLineEndTheProgramAtOnce) {
  const StartArguments help = ReadCommandLine({QStringLiteral("scenwright"), "--help"}, "1.0");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("FILE"), std::string::npos) << help.message;
  const StartArguments two = ReadCommandLine({QStringLiteral("scenwright"), "a.s9", "b.s9"}, "1.0");
  EXPECT_EQ(two.exitCode, 2);
  const StartArguments none = ReadCommandLine({QStringLiteral("scenwright")}, "1.0");
  EXPECT_FALSE(none.exitCode);
  EXPECT_FALSE(none.file);
  // A file whose name starts like an option, after "--".
  const StartArguments dashed =
      ReadCommandLine({QStringLiteral("scenwright"), "--", "-x.s9"}, "1.0");
  ASSERT_TRUE(dashed.file);
  EXPECT_EQ(*dashed.file, QDir::current().filePath("-x.s9").toStdString());
}

// The Edit menu follows the File menu; its keys reach the window's undo
// even while an editor, whose own undo they would otherwise be, has the focus.
TEST_F(ScenwrightWindow, UndoKeysTakeBackATypedValueWhileTheEditorHasTheFocus) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_GE(bar->actions().size(), 3);
  EXPECT_EQ(bar->actions()[1]->text(), QString::fromUtf8("编辑"));
  QAction* undo = MenuAction(QString::fromUtf8("编辑"), QString::fromUtf8("撤销"));
  ASSERT_NE(undo, nullptr);
  EXPECT_FALSE(undo->isEnabled());

  OpenSample();
  scenwright::TacticsPage& tactics = form->Tactics();
  tactics.ListBoxBF.UserClickRow(45);
  Settle();
  const int before = form->Document().U8(2110);
  auto* power = renderer->WidgetFor(tactics.SpinEditBF)->findChild<QLineEdit*>();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::mouseClick(power, Qt::LeftButton);
  power->selectAll();
  TypeKeys(power, "123");
  ASSERT_EQ(form->Document().U8(2110), 123);
  EXPECT_TRUE(undo->isEnabled());
  struct Key {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    int expected;
  };
  // The three keys typed into one editor are one step.
  const Key keys[] = {{Qt::ControlModifier, Qt::Key_Z, before},
                      {Qt::ControlModifier, Qt::Key_Y, 123},
                      {Qt::ControlModifier, Qt::Key_Z, before},
                      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, 123}};
  for (const Key& k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    Settle();
    EXPECT_EQ(form->Document().U8(2110), k.expected);
    EXPECT_EQ(power->text().toInt(), k.expected);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(form->Document().U8(2110), before);
  EXPECT_FALSE(undo->isEnabled());
}

}  // namespace
}  // namespace s9::gui::test

namespace s9::gui::test {
namespace {

// The colour shown at the middle of a grid's cell.
QColor CellOnScreen(QTableWidget* grid, int col, int row) {
  return ShownColour(grid->viewport(), grid->visualRect(grid->model()->index(row, col)).center());
}

// A disabled grid has no cell a person could act on, so none is drawn as
// selected; once enabled, the current cell is highlighted as a string grid
// without the focus shows it.
TEST_F(ScenwrightWindow, ADisabledGridDrawsNoSelectedCell) {
  const std::vector<std::pair<int, s9::ui::StringGrid*>> grids = {
      {1, &form->Formations().StringGridZhX1}, {4, &form->RulerRanks().StringGridG}};
  for (auto [page, control] : grids) {
    form->ShowPage(page);
    Settle();
    auto* grid = qobject_cast<QTableWidget*>(renderer->WidgetFor(*control));
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->isEnabled());
    const QColor base = grid->palette().color(QPalette::Disabled, QPalette::Base);
    EXPECT_EQ(CellOnScreen(grid, control->Col(), control->Row()), base) << control->Name();
  }
  OpenSample();
  for (auto [page, control] : grids) {
    form->ShowPage(page);
    Settle();
    auto* grid = qobject_cast<QTableWidget*>(renderer->WidgetFor(*control));
    ASSERT_TRUE(grid->isEnabled());
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(CellOnScreen(grid, control->Col(), control->Row()), highlight) << control->Name();
  }
}

}  // namespace
}  // namespace s9::gui::test
