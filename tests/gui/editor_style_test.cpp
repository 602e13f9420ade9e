/*
 * Checks the look that the editors share: tab spacing, application style and font, and icons that
 * are built on demand. The spacing tests render a small form, note the spacing the renderer chose,
 * then search for the right answer on the same bar. The style test changes process-wide state, the
 * environment variable and the application style, and so ends by restoring the default that the
 * other tests expect.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/Form.h"
#include "common/ui/PageControl.h"
#include "gui/EditorStyle.h"
#include "gui/Fonts.h"
#include "gui/LazyIcon.h"
#include "gui/Renderer.h"
#include "tests/gui/GuiTesting.h"

namespace s9::gui::test {
namespace {

// A form with one page control of `tabs` captions, `width` pixels wide.
struct TabsForm : ui::Form {
  // The form is 20 pixels wider than the page control, leaving a margin of 10 on each side.
  TabsForm(int width, const std::vector<std::string>& tabs)
      : ui::Form("TabsForm", ui::Toolkit::Vcl), pages(this, "Pages") {
    SetBounds({0, 0, width + 20, 120});
    SetFont({"宋体", 12});
    pages.SetBounds({10, 10, width, 100});
    for (const std::string& tab : tabs) {
      sheets.push_back(std::make_unique<ui::TabSheet>(&pages, "Sheet" + tab));
      sheets.back()->SetText(tab);
      pages.AddPage(sheets.back().get());
    }
    pages.SetActivePageIndex(0);
  }
  // Declared before the sheets, so the sheets are destroyed first, while the page control they
  // belong to still exists.
  ui::PageControl pages;
  std::vector<std::unique_ptr<ui::TabSheet>> sheets;
};

// The spacing the bar was given, against the widest one, stepping down by two
// from the style's own, at which the bar fits (the last one tried when none does).
void ExpectWidestFittingSpacing(int width, const std::vector<std::string>& tabs) {
  TabsForm form(width, tabs);
  Renderer renderer;
  QWidget* window = renderer.Window(form);
  form.Show();
  Settle();
  auto* bar = window->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  // Read before the search below, which overwrites the bar's spacing as it tries each value.
  const int chosen = bar->property("wrightTabSpacing").toInt();
  const int natural = NaturalTabSpacing(bar);
  int expected = natural;
  // From a natural spacing of 12 the tries are 12, 10, 8, 6 and 4, ending at the first whose bar
  // is at most `width` - 4 pixels wide.
  for (int space = natural; space >= 4; space -= 2) {
    expected = space;
    SetTabSpacing(bar, space);
    if (bar->sizeHint().width() <= width - 4) break;
  }
  EXPECT_EQ(chosen, expected) << width << " px, natural " << natural;
}

TEST(EditorStyle, TabsTakeTheWidestSpacingAtWhichTheyFit) {
  const std::vector<std::string> twelve = {"兵法", "阵型", "建筑", "爵位", "官位", "势力",
                                           "人物", "城市", "地域", "地图", "宝物", "剧本"};
  // The widths run from roomy to very narrow, so both the untouched spacing and the reduced ones
  // are exercised.
  for (int width : {900, 392, 370, 340, 120}) ExpectWidestFittingSpacing(width, twelve);
  ExpectWidestFittingSpacing(300, {"势力情报", "武将情报"});
}

TEST(EditorStyle, TheApplicationDrawsInTheWindowsStyleAndTheSystemFont) {
  Renderer renderer;
  // The application style is a proxy around the real one, so the name has to be taken from the
  // base style.
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
  const QFont font = QApplication::font();
  EXPECT_TRUE(CjkIsTwoCells(font)) << font.family().toStdString();
  EXPECT_LE(std::abs(font.pixelSize() - 12), 2);
}

TEST(EditorStyle, AStyleNamedForQtProgramsIsTheOneDrawn) {
  const auto baseName = [] {
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    return style ? style->baseStyle()->name().toLower() : QString();
  };
  qputenv("QT_STYLE_OVERRIDE", "Fusion");
  // Puts a known style in place first, so the name read afterwards can only come from
  // UseEditorStyle.
  QApplication::setStyle(QStringLiteral("Windows"));
  UseEditorStyle();
  EXPECT_EQ(baseName(), QStringLiteral("fusion"));
  qputenv("QT_STYLE_OVERRIDE", "no such style");
  QApplication::setStyle(QStringLiteral("Windows"));
  UseEditorStyle();
  // An unknown style name falls back to the Windows style.
  EXPECT_EQ(baseName(), QStringLiteral("windows"));
  // Later tests in this process would otherwise pick up the bad name.
  qunsetenv("QT_STYLE_OVERRIDE");
}

TEST(LazyIcon, IsMadeOnceWhenFirstDrawnAndSharedByItsCopies) {
  int made = 0;
  QIcon icon = LazyIcon([&made] {
    ++made;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
  });
  // Copied before the first drawing, so a single call of the maker has to serve both icons.
  QIcon copy = icon;
  EXPECT_EQ(made, 0);
  EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_FALSE(copy.pixmap(16, 16).isNull());
  EXPECT_EQ(made, 1);
  // An icon whose maker yields nothing must report itself as null, as an ordinary empty icon does.
  EXPECT_TRUE(LazyIcon([] { return QIcon(); }).isNull());
}

}  // namespace
}  // namespace s9::gui::test
