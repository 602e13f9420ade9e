/*
 * Exercises the Qt services a program calls for message boxes, modal dialogs, file dialogs, the
 * busy cursor, the time and the current folder, and the conversion of file filters to Qt's form.
 * Modal calls do not return until their window closes, so every one is preceded by WhenModalOpens
 * with a callback that acts as the user. The callback copies what it sees into locals and closes
 * the window. The test then compares those locals with the answer the service returned.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "common/ui/Controls.h"
#include "gui/FileFilter.h"
#include "gui/QtServices.h"
#include "gui/QtTexts.h"
#include "gui/Renderer.h"
#include "tests/gui/GuiTesting.h"

namespace s9::gui::test {
namespace {

// The filter string alternates label and pattern, separated by "|". A label that already ends in
// its own pattern is kept unchanged; otherwise the patterns are appended in parentheses with ";"
// turned into a space, so "Pictures|*.jpg;*.bmp" becomes "Pictures (*.jpg *.bmp)". A pair with an
// empty pattern, like "Odd|", yields no filter.
TEST(QtNameFilters, PairsBecomeQtFilters) {
  struct Case {
    std::string filter;
    QStringList expected;
  } cases[] = {
      {"San9 Scenario file (D_Sce***.s9)|D_Sce***.s9|All files (*.*)|*.*",
       {"San9 Scenario file (D_Sce***.s9)", "All files (*.*)"}},
      {"三国9存档文件 (D_Sav*.S9)|D_Sav*.S9", {QString::fromUtf8("三国9存档文件 (D_Sav*.S9)")}},
      // Several patterns; a label whose parentheses show other patterns.
      {"Pictures|*.jpg;*.bmp", {"Pictures (*.jpg *.bmp)"}},
      {"Scenario (*.s9)|D_Sce*.s9", {"Scenario (*.s9) (D_Sce*.s9)"}},
      {"", {}},
      {"Odd|", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

class ServicesTest : public ::testing::Test {
 protected:
  // Must stay declared before services, which is constructed from it: members are built in
  // declaration order and destroyed in reverse.
  Renderer renderer;
  QtServices services{renderer};
};

TEST_F(ServicesTest, MessageBoxShowsCaptionTextAndButtons) {
  QString title, text;
  int buttons = 0;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    // The click ends the modal loop, and the button chosen here is what MessageBox returns as
    // kIdNo.
    box->button(QMessageBox::No)->click();
  });
  int answer = services.MessageBox("确定要覆盖吗？", "另存为", ui::MessageButtons::YesNo,
                                   ui::MessageIcon::Question);
  EXPECT_EQ(answer, ui::kIdNo);
  EXPECT_EQ(title, QString::fromUtf8("另存为"));
  EXPECT_EQ(text, QString::fromUtf8("确定要覆盖吗？"));
  EXPECT_EQ(buttons, 2);

  // With an empty caption the box falls back to the application title set here.
  services.SetApplicationTitle("Scenwright");
  WhenModalOpens([&](QWidget* modal) {
    title = modal->windowTitle();
    static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(services.MessageBox("完成", "", ui::MessageButtons::Ok, ui::MessageIcon::None),
            ui::kIdOk);
  EXPECT_EQ(title, "Scenwright");
}

TEST_F(ServicesTest, ASmallMessageBoxLeavesRoomForItsWholeCaption) {
  for (const char* caption : {"保存存档", "打开存档", "Tell Me This Error"}) {
    // Starting at 0 makes the check fail if the callback never runs.
    int width = 0;
    WhenModalOpens([&](QWidget* modal) {
      width = modal->width();
      static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    services.MessageBox("完毕!", caption, ui::MessageButtons::Ok, ui::MessageIcon::None);
    const QFontMetrics metrics(QApplication::font());
    // The margin grows with the font: with a height of 15 px and a caption 60 px wide, the box
    // must be at least 60 + 4 * 15 = 120 px wide.
    EXPECT_GE(width, metrics.horizontalAdvance(QString::fromUtf8(caption)) + 4 * metrics.height())
        << caption;
  }
}

TEST_F(ServicesTest, ModalDialogRunsUntilTheDialogEnds) {
  ui::Dialog dialog("150", ui::Toolkit::Win32);
  dialog.SetCaption("修改");
  dialog.SetBounds({0, 0, 200, 100});
  ui::Edit edit(&dialog, "1001");
  edit.SetBounds({10, 10, 100, 20});
  ui::Button ok(&dialog, "1");
  ok.SetBounds({10, 60, 80, 24});
  ok.SetText("确定");
  // The value given to EndDialog is what RunModal returns.
  ok.OnClick = [&] { dialog.EndDialog(ui::kIdOk); };
  int inits = 0;
  dialog.OnInit = [&] { ++inits; };

  QSize size;
  WhenModalOpens([&](QWidget* modal) {
    size = modal->size();
    // Widgets carry the control's name as their object name, which is how the edit "1001" and the
    // button "1" are found.
    auto* line = modal->findChild<QLineEdit*>("1001");
    ASSERT_NE(line, nullptr);
    line->setFocus();
    TypeKeys(line, "42");
    modal->findChild<QPushButton*>("1")->click();
  });
  EXPECT_EQ(services.RunModal(dialog), ui::kIdOk);
  EXPECT_EQ(inits, 1);
  // The keys went to the Qt widget, so this shows that typing there updates the ui::Edit behind
  // it.
  EXPECT_EQ(edit.Text(), "42");
  EXPECT_EQ(size, QSize(200, 100));
  // The widget outlives the run and is only hidden, and the same dialog is run again below.
  EXPECT_FALSE(renderer.WidgetFor(dialog)->isVisible());

  // Escape is the dialog's Cancel.
  std::vector<int> commands;
  dialog.OnCommand = [&](int command) {
    commands.push_back(command);
    // Passing the command on makes RunModal's result equal to it, so both checks below expect
    // kIdCancel.
    dialog.EndDialog(command);
  };
  WhenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(services.RunModal(dialog), ui::kIdCancel);
  EXPECT_EQ(commands, std::vector<int>{ui::kIdCancel});
}

TEST_F(ServicesTest, FileDialogsShowTheRequest) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath("D_Sce001.s9"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The callbacks look up child widgets by name, which needs Qt's own file dialog rather than the
  // platform's.
  services.SetUseQtDialogs(true);

  ui::FileDialogRequest request;
  request.title = "请选择剧本文件；";
  request.filter = "San9 Scenario file (D_Sce***.s9)|D_Sce***.s9|All files (*.*)|*.*";
  request.initialFolder = folder.path().toStdString();
  QString title;
  QStringList filters;
  QString directory;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    directory = dialog->directory().absolutePath();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(folder.filePath("D_Sce001.s9"));
    // QFileDialog declares accept() protected, so it is called through QDialog, where it is
    // public; being virtual, the file dialog's version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  auto chosen = services.OpenFileDialog(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QString::fromStdString(*chosen),
            QDir::toNativeSeparators(folder.filePath("D_Sce001.s9")));
  EXPECT_EQ(title, QString::fromUtf8("请选择剧本文件；"));
  EXPECT_EQ(filters.size(), 2);
  EXPECT_EQ(directory, QDir(folder.path()).absolutePath());

  // Saving adds the default extension; cancelling gives nothing.
  ui::FileDialogRequest save;
  // Given without a dot: the typed "D_Sce021" comes back ending in "D_Sce021.S9".
  save.defaultExtension = "S9";
  save.initialFolder = folder.path().toStdString();
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = static_cast<QFileDialog*>(modal);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("D_Sce021");
    static_cast<QDialog*>(dialog)->accept();
  });
  auto saved = services.SaveFileDialog(save);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(QString::fromStdString(*saved).endsWith("D_Sce021.S9")) << *saved;
  WhenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(services.OpenFileDialog(request).has_value());
}

TEST_F(ServicesTest, QtsOwnDialogsSpeakChinese) {
  // The caller owns the returned translator, which is already active; null means the translation
  // files were not found.
  QTranslator* texts = UseChineseQtTexts(nullptr);
  ASSERT_NE(texts, nullptr) << "Qt's zh_CN translations (qt6-translations-l10n) are missing";
  services.SetUseQtDialogs(true);
  QString title, cancel, lookIn;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    // A child that is not found leaves its string empty, and the checks at the end then fail
    // instead of a null pointer being used.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
      cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) lookIn = label->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  // Savewright's open dialog names no title of its own.
  EXPECT_FALSE(services.OpenFileDialog({}).has_value());
  // Translators apply to the whole application, so this one is taken out before it is deleted, and
  // later tests see Qt's default texts again.
  QCoreApplication::removeTranslator(texts);
  delete texts;
  EXPECT_EQ(title, QString::fromUtf8("打开"));
  EXPECT_EQ(cancel, QString::fromUtf8("取消"));
  EXPECT_FALSE(lookIn.isEmpty());
  EXPECT_NE(lookIn, "Look in:");
}

TEST_F(ServicesTest, HourglassClockAndFolder) {
  {
    // The wait cursor lasts as long as this object, so the inner block's end must restore the
    // normal one.
    ui::BusyCursor busy(services);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  std::string time = services.TimeOfDay();
  // Only the presence of a digit is required, which leaves the time format open.
  EXPECT_NE(time.find_first_of("0123456789"), std::string::npos) << time;
  EXPECT_EQ(QString::fromStdString(services.CurrentFolder()),
            QDir::toNativeSeparators(QDir::currentPath()));
}

}  // namespace
}  // namespace s9::gui::test
