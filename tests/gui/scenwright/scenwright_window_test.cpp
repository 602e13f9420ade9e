#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "common/FileIo.h"
#include "gui/QtServices.h"
#include "gui/Renderer.h"
#include "scenario/pages/MainForm.h"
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

}  // namespace
}  // namespace s9::gui::test
