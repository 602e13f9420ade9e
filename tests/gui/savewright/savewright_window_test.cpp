#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "common/Bytes.h"
#include "common/ui/ComboBox.h"
#include "common/ui/ListView.h"
#include "gui/FileStart.h"
#include "gui/QtServices.h"
#include "gui/Renderer.h"
#include "save/document/SaveDocument.h"
#include "save/pages/SavePages.h"
#include "tests/gui/GuiTesting.h"

namespace s9::gui::test {
namespace {

// Savewright started in a folder of its own holding the samples (the saves,
// the game's face files and the palette) and a settings file naming them.
class SavewrightWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QDir samples(QStringLiteral(WRIGHT_SOURCE_DIR "/samples"));
    QDir(folder.path()).mkdir("game");
    for (const char* name : {"game/G_FaceS.s9", "game/G_FacSPK.s9", "game/image.inf", "D_Sav01.S9"})
      ASSERT_TRUE(QFile::copy(samples.filePath(name), folder.filePath(name))) << name;
    ASSERT_TRUE(QFile::copy(samples.filePath("game/image.inf"), folder.filePath("image.inf")));
    QFile settings(folder.filePath("SAVEWRIGHT.INI"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write((folder.filePath("game") + "\r\n" + folder.path()).toUtf8());
    settings.close();
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    services.SetUseQtDialogs(true);
    program = savewright::CreateSavewright(services);
    window = renderer->Window(program->Window());
    program->Window().Show();
    Settle();
  }
  void TearDown() override {
    renderer.reset();
    program.reset();
    QDir::setCurrent(previous);
  }

  QAction* MenuAction(const QString& item) { return test::MenuAction(window, item); }

  void OpenSample() {
    WhenFileDialogOpens(folder.filePath("D_Sav01.S9"));
    QAction* open = MenuAction(QString::fromUtf8("读取存档..."));
    ASSERT_NE(open, nullptr);
    open->trigger();
    Settle();
  }

  QTabBar* Tabs() { return renderer->WidgetFor(program->Host().Tabs())->findChild<QTabBar*>(); }

  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  QtServices services{*renderer};
  std::unique_ptr<savewright::MainWindow> program;
  QWidget* window = nullptr;
};

TEST_F(SavewrightWindow, StartsWithItsTitleMenuAndDisabledTabs) {
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("SavewrightV1.08(加强版1.01兼容)"));
  EXPECT_NE(MenuAction(QString::fromUtf8("退出(&X)")), nullptr);
  ASSERT_NE(Tabs(), nullptr);
  EXPECT_EQ(Tabs()->count(), 6);
  EXPECT_FALSE(Tabs()->isEnabled());
  QWidget* client = renderer->WidgetFor(program->Host())->parentWidget();
  EXPECT_EQ(client->width(), program->Window().Bounds().width);
  EXPECT_EQ(client->height(), program->Window().Bounds().height);
}

TEST_F(SavewrightWindow, SizingBorderLetsThePersonResizeAndTheHostFollows) {
  QWidget* client = renderer->WidgetFor(program->Host())->parentWidget();
  QSize before = window->size();
  window->resize(before + QSize(100, 50));
  Settle();
  EXPECT_EQ(window->size(), before);  // a fixed border does not give way

  program->Command(143);
  Settle();
  window->resize(before + QSize(100, 50));
  Settle();
  EXPECT_EQ(program->Window().Bounds().width, client->width());
  EXPECT_EQ(program->Window().Bounds().height, client->height());
  EXPECT_EQ(client->width(), before.width() + 100);
  EXPECT_EQ(program->Host().Bounds().width, client->width());
  EXPECT_EQ(renderer->WidgetFor(program->Host().Tabs())->width(), client->width() - 2);
}

TEST_F(SavewrightWindow, EveryPageShowsTheOpenedSave) {
  OpenSample();
  ASSERT_TRUE(program->Document().IsLoaded());
  QTabBar* tabs = Tabs();
  ASSERT_TRUE(tabs->isEnabled());
  for (int page = 0; page < tabs->count(); ++page) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    Settle();
    EXPECT_EQ(program->Host().Tabs().CurSel(), page);
    EXPECT_TRUE(renderer->WidgetFor(program->Host().Page(page))->isVisible()) << page;
    QImage shot = Screenshot(window, QStringLiteral("savewright-%1").arg(page));
    EXPECT_GT(DistinctColours(shot), 30) << page;
  }
}

TEST_F(SavewrightWindow, TheAboutBoxShowsTheProgramsIcon) {
  QPixmap tile(32, 32);
  tile.fill(Qt::darkGreen);
  QApplication::setWindowIcon(QIcon(tile));
  QImage icon;
  WhenModalOpens([&](QWidget* modal) {
    QWidget* shown = modal->findChild<QWidget*>(QStringLiteral("1100"));
    ASSERT_NE(shown, nullptr);
    icon = shown->grab().toImage();
    modal->findChild<QPushButton*>()->click();
  });
  program->Command(104);
  Settle();
  QApplication::setWindowIcon(QIcon());
  // 32 x 32 in the window's own units, as a system icon is drawn; on a
  // scaled screen the grab holds more device pixels, all of the icon.
  ASSERT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
  EXPECT_EQ(icon.size(), QSize(32, 32) * icon.devicePixelRatio());
  for (QPoint at : {QPoint(0, 0), QPoint(icon.width() / 2, icon.height() / 2),
                    QPoint(icon.width() - 1, icon.height() - 1)})
    EXPECT_EQ(icon.pixelColor(at), QColor(Qt::darkGreen)) << at.x() << "," << at.y();
}

TEST_F(SavewrightWindow, NoPageClipsItsTexts) {
  OpenSample();
  QTabBar* tabs = Tabs();
  std::vector<std::string> clipped;
  for (int page = 0; page < tabs->count(); ++page) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    Settle();
    for (const std::string& text : ClippedTexts(window)) clipped.push_back(text);
  }
  EXPECT_EQ(clipped, std::vector<std::string>{});
}

TEST_F(SavewrightWindow, ConfirmedCityNumberReachesTheDocumentAndTheFile) {
  OpenSample();
  QTabBar* tabs = Tabs();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  Settle();
  savewright::SavePage* cities = program->Host().FindPage(132);
  ASSERT_NE(cities, nullptr);
  auto* list = qobject_cast<QTableWidget*>(renderer->WidgetFor(cities->Items().Get(1066)));
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(0, 0)).center());
  // Edit 1025 holds the city's field at offset 8; 1071 is 确认修改.
  auto* edit = qobject_cast<QLineEdit*>(renderer->WidgetFor(cities->Items().Get(1025)));
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  TypeKeys(edit, "777");
  auto* confirm = qobject_cast<QPushButton*>(renderer->WidgetFor(cities->Items().Get(1071)));
  ASSERT_NE(confirm, nullptr);
  QTest::mouseClick(confirm, Qt::LeftButton);
  EXPECT_EQ(ReadLe(program->Document().Record(savewright::SaveArea::Cities, 0), 8, 4), 777u);

  QString saved;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    saved = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  MenuAction(QString::fromUtf8("保存存档..."))->trigger();
  Settle();
  EXPECT_EQ(saved, QString::fromUtf8("存档完毕!"));
  savewright::SaveDocument reread;
  ASSERT_TRUE(reread.Load(folder.filePath("D_Sav01.S9").toStdString()));
  EXPECT_EQ(ReadLe(reread.Record(savewright::SaveArea::Cities, 0), 8, 4), 777u);
}

// A file named on the command line that is no save is refused with the open
// command's message; a save dropped on the window then opens as one chosen
// through the command does.
TEST_F(SavewrightWindow, AFileNamedAtStartOrDroppedOnTheWindowOpensAsTheOpenCommandDoes) {
  const auto open = [this](const std::string& path) {
    program->OpenPath(path);
    renderer->Flush();
  };
  AcceptFileDrops(window, open);
  const QString broken = folder.filePath("D_Sav09.S9");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a save");
  file.close();
  QString refused;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    refused = box->windowTitle() + " | " + box->text();
    box->button(QMessageBox::Ok)->click();
  });
  OpenWhenRunning(ReadCommandLine({QStringLiteral("savewright"), broken}, "1.0").file, open);
  Settle();
  EXPECT_EQ(refused, QString::fromUtf8("打开存档 | 文件打开失败!"));
  EXPECT_FALSE(program->Document().IsLoaded());
  EXPECT_FALSE(Tabs()->isEnabled());

  ASSERT_TRUE(DropFiles(window, {folder.filePath("D_Sav01.S9")}));
  Settle();
  EXPECT_TRUE(program->Document().IsLoaded());
  EXPECT_TRUE(Tabs()->isEnabled());
  EXPECT_EQ(program->Folders().saveFolder, folder.path().toStdString());
}

// The Edit menu follows the File menu; its items are greyed until a person's
// action made a step, and undo from the menu puts the record back.
TEST_F(SavewrightWindow, EditMenuUndoesAPersonsAction) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[1]->text(), QString::fromUtf8("编辑"));
  QAction* undo = MenuAction(QString::fromUtf8("撤销"));
  QAction* redo = MenuAction(QString::fromUtf8("重做"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  EXPECT_FALSE(undo->isEnabled());

  OpenSample();
  savewright::SavePage* page = program->Host().FindPage(135);
  ASSERT_NE(page, nullptr);
  const auto holder = [this] { return program->Document().Treasure(0).Owner(); };
  const auto before = holder();
  program->Host().Tabs().UserSelectTab(5);
  page->Items().Get<ui::ComboBox>(1013).UserChoose(before == 1 ? 2 : 1);
  // Giving every treasure away ends with a message box.
  WhenModalOpens([](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
  });
  page->Items().Get(1062).UserClick();
  Settle();
  ASSERT_NE(holder(), before);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  undo->trigger();
  Settle();
  EXPECT_EQ(holder(), before);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
}

}  // namespace
}  // namespace s9::gui::test
namespace s9::gui::test {
namespace {

// The tip a person sees on pointing at the middle of what shows of a cell.
QString TipOverCell(QTableWidget* list, QTableWidgetItem* item) {
  // A tip fades out on a timer of its own.
  QToolTip::hideText();
  for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) QTest::qWait(10);
  const QRect shown = list->visualItemRect(item).intersected(list->viewport()->rect());
  QHelpEvent help(QEvent::ToolTip, shown.center(), list->viewport()->mapToGlobal(shown.center()));
  QApplication::sendEvent(list->viewport(), &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The columns keep the page's widths; a cell cut at the list's edge or by a
// column the person narrowed shows its whole text when pointed at, and a
// cell shown whole gives no tip of its own.
TEST_F(SavewrightWindow, ACellCutByTheListsEdgeOrItsColumnShowsItsWholeTextWhenPointedAt) {
  OpenSample();
  QTabBar* tabs = Tabs();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  Settle();
  savewright::SavePage* districts = program->Host().FindPage(133);
  ASSERT_NE(districts, nullptr);
  auto* list = qobject_cast<QTableWidget*>(renderer->WidgetFor(districts->Items().Get(1066)));
  ASSERT_NE(list, nullptr);
  const QString facility = QString::fromUtf8("大关卡(南北)");
  const QList<QTableWidgetItem*> found = list->findItems(facility, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty());
  QTableWidgetItem* cell = found.front();
  ASSERT_EQ(cell->column(), 5);
  EXPECT_EQ(list->columnWidth(5), 80);
  list->scrollToItem(cell);
  list->horizontalScrollBar()->setValue(0);
  Settle();
  // The last column runs on under the vertical scroll bar.
  ASSERT_GT(list->visualItemRect(cell).right(), list->viewport()->width());
  EXPECT_EQ(TipOverCell(list, cell), facility);

  list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
  Settle();
  ASSERT_LE(list->visualItemRect(cell).right(), list->viewport()->width());
  EXPECT_NE(TipOverCell(list, cell), facility);

  // A person drags the facility column narrower than the facility's name;
  // the page's width stays as it gave it.
  list->horizontalHeader()->resizeSection(5, 40);
  list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
  Settle();
  ASSERT_LT(list->columnWidth(5), list->fontMetrics().horizontalAdvance(facility));
  ASSERT_LE(list->visualItemRect(cell).right(), list->viewport()->width());
  EXPECT_EQ(TipOverCell(list, cell), facility);
  EXPECT_EQ(districts->Items().Get<ui::ListView>(1066).Columns()[5].width, 80);
}

}  // namespace
}  // namespace s9::gui::test
