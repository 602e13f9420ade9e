/*
 * Renders the gallery form and checks both directions of the link between controls and Qt widgets.
 * Input is sent to the widgets, and the tests then read the control's state and the gallery's
 * event log; changes made on the controls in code are pushed out with Flush or Settle and read
 * back from the widgets. Comparing the whole log also proves order and the absence of extra
 * events. Later tests read painted pixels, catching widgets whose state is right but whose picture
 * is stale.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <tuple>
#include <vector>

#include "gui/Binding.h"
#include "gui/Fonts.h"
#include "gui/Renderer.h"
#include "gui/bindings/TabbedRows.h"
#include "tests/gui/Gallery.h"
#include "tests/gui/GuiTesting.h"

namespace s9::gui::test {
namespace {

// Gives each test a fresh gallery, shown and focused on its button, with an empty log. The
// renderer is declared after the gallery, so it is destroyed first, while the controls it renders
// are still alive.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = renderer.Window(gallery);
    gallery.Show();
    Settle();
    // The person starts from the button, so the logs show each move of the focus.
    gallery.Button1.SetFocus();
    // The focus change raises events of its own, so they must be delivered before the log is
    // cleared, or they would appear in a test's expected list.
    Settle();
    gallery.log.clear();
  }
  template <typename W>
  W* Widget(const ui::Control& control) {
    // Yields null when the control is rendered by another widget class than the one asked for.
    return qobject_cast<W*>(renderer.WidgetFor(control));
  }

  Gallery gallery;
  Renderer renderer;
  QWidget* window = nullptr;
};

// Visits a parent before its children, down the whole tree.
void ForEachControl(ui::Control& control, const std::function<void(ui::Control&)>& visit) {
  visit(control);
  for (ui::Control* child : control.Children()) ForEachControl(*child, visit);
}

TEST_F(RendererTest, EveryControlOfTheGalleryIsRenderedAtItsBounds) {
  int widgets = 0;
  ForEachControl(gallery, [&](ui::Control& control) {
    // Menu items are the menu bar's actions.
    if (control.GetKind() == ui::Kind::MenuItem) return;
    Binding* binding = renderer.BindingFor(control);
    ASSERT_NE(binding, nullptr) << control.Name();
    QWidget* widget = binding->Widget();
    ASSERT_NE(widget, nullptr) << control.Name();
    EXPECT_EQ(widget->window(), window) << control.Name();
    ++widgets;
  });
  // The form itself and the main menu count; the four menu items are skipped above and the image
  // list is not among the controls.
  EXPECT_EQ(widgets, 33);
  QWidget* grid = renderer.WidgetFor(gallery.Grid1);
  EXPECT_EQ(grid->geometry(), QRect(216, 150, 200, 78));
  // Inside a group box, bounds count from the box.
  EXPECT_EQ(renderer.WidgetFor(gallery.Edit1)->geometry(), QRect(8, 18, 100, 20));
  // The geometry check alone would not tell which widget the coordinates are relative to.
  EXPECT_EQ(renderer.WidgetFor(gallery.Edit1)->parentWidget(),
            renderer.WidgetFor(gallery.GroupBox1));
  // Only the active sheet shows.
  EXPECT_TRUE(renderer.WidgetFor(gallery.Sheet1)->isVisible());
  EXPECT_FALSE(renderer.WidgetFor(gallery.Sheet2)->isVisible());
  auto* menu = window->findChild<QMenuBar*>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "&File");
  QMenu* file = menu->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  // Triggering the action stands for a person's pick and must arrive at the menu item as its
  // click.
  file->actions()[0]->trigger();
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"OpenItem.click"}));
  EXPECT_EQ(renderer.WidgetFor(gallery.Edit1)->toolTip(), QString::fromUtf8("最多八个字节"));
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("控件一览 Gallery"));
}

TEST_F(RendererTest, TypingGoesThroughTheControlKeyByKey) {
  auto* edit = Widget<QLineEdit>(gallery.Edit1);
  QTest::mouseClick(edit, Qt::LeftButton);
  TypeKeys(edit, QString::fromUtf8("ab中de"));
  EXPECT_EQ(gallery.Edit1.Text(), "ab中de");
  // The enter event names the control that lost the focus, and each key raises one change carrying
  // the text so far.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Edit1.enter:Button1", "Edit1.change:a",
                                                   "Edit1.change:ab", "Edit1.change:ab中",
                                                   "Edit1.change:ab中d", "Edit1.change:ab中de"}));
  // The limit is eight GBK bytes, "中" counting two.
  TypeKeys(edit, QString::fromUtf8("中xyz"));
  // "ab中de" is 2 + 2 + 2 = 6 bytes; the second "中" brings it to 8, so x, y and z are refused.
  EXPECT_EQ(gallery.Edit1.Text(), "ab中de中");
  // Backspace where the caret is, not at the end.
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(gallery.Edit1.Text(), "ab中d中");
  EXPECT_EQ(edit->text(), QString::fromUtf8("ab中d中"));
  // The caret counts characters: from 6 at the end, Left moves it to 5, and deleting the "e"
  // before it leaves 4. A caret thrown to the end by the text update would show here.
  EXPECT_EQ(edit->cursorPosition(), 4);

  // The spin edit's own filter: digits only.
  gallery.log.clear();
  // The spin edit's widget is a composite, so the typing goes to the line edit inside it.
  auto* spin = renderer.WidgetFor(gallery.SpinEdit1)->findChild<QLineEdit*>();
  QTest::mouseClick(spin, Qt::LeftButton);
  // With everything selected, the first digit replaces the old value rather than adding to it.
  spin->selectAll();
  QTest::keyClicks(spin, "7x5");
  EXPECT_EQ(gallery.SpinEdit1.Text(), "75");
  // The refused "x" leaves no change event between the two digits.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Edit1.exit:SpinEdit1", "SpinEdit1.enter:Edit1",
                                                   "SpinEdit1.change:7", "SpinEdit1.change:75"}));
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(gallery.SpinEdit1.Value(), 76);
  auto arrows = renderer.WidgetFor(gallery.SpinEdit1)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The second button is the down arrow: it takes the 76 reached by the Up key back to 75.
  QTest::mouseClick(arrows[1], Qt::LeftButton);
  EXPECT_EQ(gallery.SpinEdit1.Value(), 75);
  EXPECT_EQ(spin->text(), "75");
}

TEST_F(RendererTest, RowClicksAndKeysSelectThroughTheListBox) {
  auto* list = Widget<QListWidget>(gallery.ListBox1);
  QRect row = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(gallery.ListBox1.ItemIndex(), 2);
  EXPECT_TRUE(gallery.ListBox1.Focused());
  EXPECT_EQ(list->currentRow(), 2);
  // Moves on from the row just clicked, which shows that the widget's current row and the
  // control's index stay in step.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(gallery.ListBox1.ItemIndex(), 3);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  // The double click lands on row 2 again although the key had moved the selection to row 3.
  EXPECT_EQ(gallery.log.back(), "ListBox1.dblclick:2");
  EXPECT_EQ(gallery.log.front(), "ListBox1.click:2");

  // A change made in code shows without raising anything.
  gallery.log.clear();
  gallery.ListBox1.SetItems({"甲", "乙"});
  gallery.ListBox1.SetItemIndex(1);
  // Changes made on a control reach its widget when the renderer is flushed; the widget is read
  // after that.
  renderer.Flush();
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentRow(), 1);
  // Updating the widget emits Qt signals of its own, and these must not come back to the control
  // as a person's input.
  EXPECT_TRUE(gallery.log.empty());
}

// A tab in a row moves its text to the list's next stop, counted from the
// text's left edge, as the Win32 lists draw it; not to Qt's own (80 pixels).
TEST_F(RendererTest, AListsTabsStopWhereTheListAsks) {
  auto* list = Widget<QListWidget>(gallery.ListBox1);
  gallery.ListBox1.SetItems({"ab\tc", "abcdefghijk\tc"});
  gallery.ListBox1.SetTabWidth(48);
  renderer.Flush();
  auto* rows = dynamic_cast<TabbedRowDelegate*>(list->itemDelegate());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->TabWidth(), 48);
  for (const auto& [text, width, x] :
       std::vector<std::tuple<QString, int, qreal>>{{"ab\tc", 48, 48}, {"ab\tc", 0, 80}}) {
    // Position 3 is the "c" after the tab. A width of 48 puts it at 48; a width of 0 leaves Qt's
    // default stop at 80.
    QTextLayout layout(text, list->font());
    LayOutTabbedRow(layout, width);
    EXPECT_EQ(layout.lineAt(0).cursorToX(3), x) << width;
  }
  // A text past the first stop goes on to the next one after it.
  const QString longer = "abcdefghijk\tc";
  QTextLayout past(longer, list->font());
  LayOutTabbedRow(past, 48);
  const int after = static_cast<int>(past.lineAt(0).cursorToX(longer.size() - 1));
  // The text before the tab may be longer than 48 pixels, so any multiple of 48 is accepted,
  // provided it lies beyond the text's end, as the next check demands.
  EXPECT_EQ(after % 48, 0);
  EXPECT_GE(after, list->fontMetrics().horizontalAdvance("abcdefghijk"));
}

TEST_F(RendererTest, ComboPickRunsTheDropDownSequence) {
  auto* combo = Widget<QComboBox>(gallery.ComboBox1);
  EXPECT_FALSE(combo->itemIcon(0).isNull());  // the owner-drawn colour swatch
  EXPECT_TRUE(combo->itemIcon(3).isNull());
  // The popup must be laid out before the row's rectangle is asked for, hence the Settle that
  // follows.
  combo->showPopup();
  Settle();
  auto* view = combo->view();
  QRect rect = view->visualRect(view->model()->index(2, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  Settle();
  EXPECT_EQ(gallery.ComboBox1.ItemIndex(), 2);
  // The click comes before the change, and the close-up last, so a handler for the close-up
  // already sees the new choice.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"ComboBox1.dropdown", "ComboBox1.click",
                                                   "ComboBox1.change:2", "ComboBox1.closeup"}));
  EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(RendererTest, ButtonsFollowTheControlsState) {
  auto* check = Widget<QCheckBox>(gallery.CheckBox1);
  // Aims near the left edge, at the check mark's box, and halfway down the widget.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
  EXPECT_TRUE(gallery.CheckBox1.Checked());
  // VCL raises OnClick for a change in code too, once.
  gallery.CheckBox1.SetChecked(false);
  renderer.Flush();
  EXPECT_FALSE(check->isChecked());
  // One entry for the mouse click and one for the change in code; a flush that echoed the change
  // would add a third.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"CheckBox1.click:1", "CheckBox1.click:0"}));

  gallery.log.clear();
  auto* speed = Widget<QToolButton>(gallery.Speed1);
  QTest::mouseClick(speed, Qt::LeftButton);
  QTest::mouseClick(speed, Qt::LeftButton);  // a grouped button stays down
  EXPECT_TRUE(speed->isChecked());
  // The second click raises an event although the button's state does not change.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Speed1.click:down", "Speed1.click:down"}));
  EXPECT_EQ(speed->palette().color(QPalette::ButtonText), QColor(0xD0, 0, 0));

  gallery.log.clear();
  QWidget* label = renderer.WidgetFor(gallery.Label1);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Label1.click"}));
}

TEST_F(RendererTest, HeaderClickReachesTheListViewAndQtNeverSorts) {
  auto* table = Widget<QTableWidget>(gallery.ListView1);
  QHeaderView* header = table->horizontalHeader();
  // Points 5 pixels into the second column's heading, clear of the border where a drag would
  // resize it.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"ListView1.column:1"}));
  // The rows keep their order after the heading click; sorting is left to whatever handles the
  // column event.
  EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("张飞"));
  EXPECT_EQ(table->item(3, 1)->text(), "93");

  gallery.log.clear();
  QRect row = table->visualRect(table->model()->index(2, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(gallery.ListView1.SelectedRows(), std::vector<int>{2});
  // Control adds a row to the selection instead of replacing it, and also moves the focus to that
  // row.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    table->visualRect(table->model()->index(0, 0)).center());
  EXPECT_EQ(gallery.ListView1.SelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(gallery.ListView1.FocusedRow(), 0);
  // The table's own selection has to agree with the control's, not just the control with itself.
  EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
}

TEST_F(RendererTest, GridEditorTypesIntoTheCell) {
  auto* table = Widget<QTableWidget>(gallery.Grid1);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualItemRect(table->item(2, 2)).center());
  // Qt's item() takes row then column; here both are 2, so the order does not matter.
  EXPECT_EQ(gallery.Grid1.Col(), 2);
  EXPECT_EQ(gallery.Grid1.Row(), 2);
  QTest::keyClicks(table, "35");
  EXPECT_EQ(gallery.Grid1.Cell(2, 2), "35");
  // The first key replaces the cell's content and the second extends it, each raising its own edit
  // event.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Grid1.edit2,2:3", "Grid1.edit2,2:35"}));
  // A heading cell cannot be selected.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualItemRect(table->item(0, 1)).center());
  // The click was on row 0, column 1, so a column of still 2 means the heading refused it.
  EXPECT_EQ(gallery.Grid1.Col(), 2);
}

TEST_F(RendererTest, TabsAndSlidersReachTheirControls) {
  auto* bar = renderer.WidgetFor(gallery.Pages1)->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(gallery.Pages1.ActivePageIndex(), 1);
  EXPECT_TRUE(renderer.WidgetFor(gallery.Sheet2)->isVisible());
  EXPECT_FALSE(renderer.WidgetFor(gallery.Sheet1)->isVisible());
  gallery.Pages1.SetActivePageIndex(0);
  renderer.Flush();
  EXPECT_EQ(bar->currentIndex(), 0);
  // Just the person's click is logged; going back to page 0 in code raises no change.
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Pages1.change:1"}));

  gallery.log.clear();
  auto* slider = qobject_cast<QAbstractSlider*>(renderer.WidgetFor(gallery.Track1));
  ASSERT_NE(slider, nullptr);
  // The key is sent to the slider directly, and the focus is given first as a person would have
  // to.
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_PageUp);
  EXPECT_EQ(gallery.Track1.Position(), 40);
  EXPECT_EQ(gallery.log, (std::vector<std::string>{"Track1.end:40"}));
}

// Controls created and destroyed after the window was rendered must gain and lose their widgets as
// well.
TEST_F(RendererTest, RunTimeControlsComeAndGo) {
  auto button = std::make_unique<ui::Button>(&gallery, "RunTime1");
  button->SetBounds({560, 380, 60, 24});
  button->SetText("新");
  renderer.Flush();
  QWidget* widget = renderer.WidgetFor(*button);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), QRect(560, 380, 60, 24));
  EXPECT_TRUE(widget->isVisible());
  button.reset();
  // Destroying the control hides its widget at once but deletes it later, so the pointer may still
  // be used here. After the Settle below it no longer may, and the lookup goes by name.
  EXPECT_FALSE(widget->isVisible());
  Settle();
  EXPECT_EQ(window->findChild<QWidget*>("RunTime1"), nullptr);
}

TEST_F(RendererTest, ScreenshotShowsTheWholeGallery) {
  QImage shot = Screenshot(window, QStringLiteral("gallery"));
  // In the window's own units: a scaled screen's grab holds more pixels.
  EXPECT_EQ(shot.deviceIndependentSize().width(), 640);
  EXPECT_GT(shot.deviceIndependentSize().height(), 480);  // the client area and the menu bar
  // A blank or barely painted window would hold far fewer colours.
  EXPECT_GT(DistinctColours(shot), 50);
}

TEST(UiFont, ChineseCharactersAreTwoAsciiCellsWide) {
  for (int pixels : {12, 13, 24}) {
    QFont font = UiFont({"宋体", pixels}, {});
    EXPECT_TRUE(CjkIsTwoCells(font)) << pixels << " " << font.family().toStdString();
    // The size may differ by up to 2 pixels, since the two-cell width matters more than the exact
    // height.
    EXPECT_LE(std::abs(font.pixelSize() - pixels), 2);
  }
  // With no font named, the second argument supplies it, here at its exact size.
  QFont fallback = UiFont({}, {"宋体", 12});
  EXPECT_EQ(fallback.pixelSize(), 12);
}

}  // namespace
}  // namespace s9::gui::test

namespace s9::gui::test {
namespace {

// The colour shown at the middle of `rect` inside `view`'s viewport.
QColor OnScreen(QAbstractItemView* view, QRect rect) {
  // Reads what was last painted instead of rendering anew, so a row that was not repainted shows
  // its old colour.
  return ShownColour(view->viewport(), rect.center());
}

TEST_F(RendererTest, ListsHighlightExactlyTheControlsSelectionOnScreen) {
  auto* list = Widget<QListWidget>(gallery.ListBox1);
  auto* table = Widget<QTableWidget>(gallery.ListView1);
  const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
  // A row counts as highlighted when the pixel at its centre has exactly the highlight colour.
  auto listRows = [&] {
    std::vector<int> rows;
    for (int r = 0; r < list->count(); ++r)
      if (OnScreen(list, list->visualItemRect(list->item(r))) == highlight) rows.push_back(r);
    return rows;
  };
  auto tableRows = [&] {
    std::vector<int> rows;
    for (int r = 0; r < table->rowCount(); ++r)
      if (OnScreen(table, table->visualRect(table->model()->index(r, 0))) == highlight)
        rows.push_back(r);
    return rows;
  };
  gallery.ListBox1.SetMultiSelect(true);
  for (int row : {0, 2, 3}) gallery.ListBox1.SetSelected(row, true);
  // Moving the item index in code must leave the multiple selection as it is, with rows 0, 2 and 3
  // still lit.
  gallery.ListBox1.SetItemIndex(2);
  Settle();
  EXPECT_EQ(listRows(), (std::vector<int>{0, 2, 3}));
  // A person's click selects its row alone; the rows it unselected are
  // repainted at once.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  Settle();
  EXPECT_EQ(gallery.ListBox1.SelectedRows(), std::vector<int>{1});
  EXPECT_EQ(listRows(), std::vector<int>{1});

  gallery.ListView1.SetFocus();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 0)).center());
  Settle();
  // Two steps from row 0 end at row 2, and rows 0 and 1 must each lose the highlight on the way.
  for (int step = 0; step < 2; ++step) QTest::keyClick(table, Qt::Key_Down);
  Settle();
  EXPECT_EQ(gallery.ListView1.SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(tableRows(), std::vector<int>{2});
}

// A list view built with its rows already there (a page filled before it
// is first shown) spaces them a text line apart, as one filled later does.
TEST_F(RendererTest, AListViewsRowsAreOneTextLineHighHoweverItWasFilled) {
  auto* table = Widget<QTableWidget>(gallery.ListView1);
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->rowCount(), 1);
  // The row height is the font's line step plus 2 pixels, worked out from the table's own font.
  const int line = LineStep(table->font()) + 2;
  EXPECT_EQ(table->rowHeight(0), line);
  // Added after the window was shown, so the loop compares a row from before with one from after.
  gallery.ListView1.InsertItem({{"后来", "1", ""}, 9, -1, 0});
  Settle();
  for (int row : {0, table->rowCount() - 1}) EXPECT_EQ(table->rowHeight(row), line) << row;
}

TEST_F(RendererTest, TheFocusRowOfAListViewStaysInSight) {
  // The gallery starts with four rows, numbered 0 to 3; these bring it to 60, so End goes to row
  // 59.
  for (int r = 4; r < 60; ++r)
    gallery.ListView1.InsertItem({{"行" + std::to_string(r), std::to_string(r), ""}, r, r, 0});
  Settle();
  auto* table = Widget<QTableWidget>(gallery.ListView1);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 0)).center());
  QTest::keyClick(table, Qt::Key_End);
  Settle();
  ASSERT_EQ(gallery.ListView1.FocusedRow(), 59);
  EXPECT_TRUE(
      table->viewport()->rect().contains(table->visualRect(table->model()->index(59, 0)).center()));
  // A row selected and focused in code comes into sight too.
  gallery.ListView1.SetItemState(10, ui::kStateSelected | ui::kStateFocused,
                                 ui::kStateSelected | ui::kStateFocused);
  Settle();
  EXPECT_TRUE(
      table->viewport()->rect().contains(table->visualRect(table->model()->index(10, 0)).center()));
}

// VCL draws a grid cell's text 2 px in from the cell's left and clips it at
// the cell's edge; a map page value such as 1000/2000 just fits its column so.
TEST_F(RendererTest, AGridCellsTextStartsTwoPixelsInAndIsClippedNotElided) {
  gallery.Grid1.SetColWidth(3, 57);
  // The control takes column then row, while the table's item() below takes row then column; both
  // mean the same cell.
  gallery.Grid1.SetCell(3, 2, "1000/2000");
  Settle();
  auto* table = Widget<QTableWidget>(gallery.Grid1);
  // The grid line takes the cell's last column and row of pixels.
  const QRect cell = table->visualItemRect(table->item(2, 3)).adjusted(0, 0, -1, -1);
  const QImage shown = table->viewport()->grab(cell).toImage();
  QImage expected(shown.size(), QImage::Format_RGB32);
  // The comparison picture has as many pixels as the grab and the same scale, so the painter's 2
  // stands for the same distance on a scaled screen.
  expected.setDevicePixelRatio(shown.devicePixelRatio());
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    painter.setFont(table->font());
    painter.setPen(Qt::black);
    // Draws the text as it should look: 2 pixels in and 2 narrower, cut by the picture's edge with
    // no ellipsis.
    painter.drawText(QRect(QPoint(2, 0), cell.size() - QSize(2, 0)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, "1000/2000");
  }
  // Which pixel columns hold ink: where the text starts, where it is cut,
  // and whether an ellipsis took the place of its end.
  auto inked = [](const QImage& image) {
    // Columns are compared rather than pixels, so a small vertical shift does not matter, and the
    // threshold ignores faint smoothing at the glyph edges.
    std::vector<bool> columns(static_cast<std::size_t>(image.width()));
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128) columns[static_cast<std::size_t>(x)] = true;
    return columns;
  };
  EXPECT_EQ(inked(shown), inked(expected));
}

TEST_F(RendererTest, ThePointerOnAButtonReachesItsControlAsAHover) {
  int hovers = 0;
  gallery.Speed1.OnMouseMove = [&hovers] { ++hovers; };
  gallery.Button1.OnMouseMove = [&hovers] { ++hovers; };
  QWidget* speed = renderer.WidgetFor(gallery.Speed1);
  QWidget* button = renderer.WidgetFor(gallery.Button1);
  // The move goes to the window at the button's position, mapped through global coordinates
  // because the button may sit inside another widget.
  QTest::mouseMove(window, window->mapFromGlobal(speed->mapToGlobal(speed->rect().center())));
  Settle();
  EXPECT_EQ(hovers, 1);
  QTest::mouseMove(window, window->mapFromGlobal(button->mapToGlobal(button->rect().center())));
  Settle();
  // One hover from each button; leaving the first one must not count as another.
  EXPECT_EQ(hovers, 2);
}

}  // namespace
}  // namespace s9::gui::test
