/*
 * Drives rendered windows by posting or sending Qt events, and reads back what was painted or how
 * a text was laid out. The modal helpers are armed before the call that opens the dialog: a timer
 * then fires inside the dialog's own event loop and answers it. The file dialog helper is built on
 * the general modal one. The clipping check asks each widget's style where its text goes and
 * compares that with font metrics, so it works without looking at pixels. Failures in the timer
 * callbacks are reported through GoogleTest, since the blocked caller cannot return them.
 */
#include "tests/gui/GuiTesting.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QUrl>
#include <memory>

namespace s9::gui::test {

// Handling one event can post others, such as a repaint that follows a layout change, so the round
// runs three times. Deferred deletions are sent by hand because processEvents does not count as a
// return to the event loop that deleteLater waits for.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The drop is sent only when the window accepted the enter event, as a real drag would behave. The
// mime data lives on the stack and the events just point to it, which holds because sendEvent
// delivers before returning.
bool DropFiles(QWidget* window, const QStringList& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& file : files) urls.append(QUrl::fromLocalFile(file));
  data.setUrls(urls);
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

// Returns at once; the caller then does what opens the dialog. A modal exec blocks the test but
// keeps timers running, so polling from a timer is what reaches the dialog.
void WhenModalOpens(std::function<void(QWidget*)> handle) {
  // The application owns the timer, so one still waiting when the test
  // program ends is released with it rather than leaked.
  auto* timer = new QTimer(qApp);
  // State kept between ticks, shared because the connected callback outlives this function. The
  // clock counts from the moment the helper was armed, not from when a dialog appears.
  struct Answered {
    bool once = false;
    QPointer<QWidget> modal;
    QElapsedTimer clock;
  };
  auto answered = std::make_shared<Answered>();
  answered->clock.start();
  QObject::connect(timer, &QTimer::timeout, [timer, handle, answered] {
    QWidget* modal = QApplication::activeModalWidget();
    // After an answer, the work is finished once that dialog is destroyed (the guarded pointer is
    // null), hidden, or no longer the active modal, for instance because the answer led to a
    // second message box.
    bool done = answered->once &&
                (!answered->modal || !answered->modal->isVisible() || modal != answered->modal);
    if (!done && modal && modal->isVisible()) {
      // A dialog may refuse an answer given while it is still loading (a
      // file dialog reading its folder), so the answer is repeated until the
      // dialog has gone.
      answered->once = true;
      // Recorded before the handler runs: the handler may close or delete the dialog, or run
      // events that let this timer tick again, and both cases are judged by these fields.
      answered->modal = modal;
      handle(modal);
      // Answered at once (the usual case): the same window opening again
      // later is another question.
      if (answered->modal && answered->modal->isVisible()) return;
      done = true;
    }
    // Reaching five seconds without an answered dialog fails the test; at one tick per 50 ms that
    // is about a hundred looks.
    if (done || answered->clock.elapsed() > 5000) {
      if (!done) ADD_FAILURE() << "no modal window opened";
      timer->stop();
      // This code runs inside the timer's own signal, so the timer must outlive the callback;
      // deleting it directly would destroy the lambda while it executes.
      timer->deleteLater();
    }
  });
  timer->start(50);
}

// The handler can run more than once while the dialog refuses to close, so `check` should be
// repeatable and free of lasting side effects.
void WhenFileDialogOpens(const QString& path, std::function<void(QFileDialog*)> check) {
  WhenModalOpens([path, check = std::move(check)](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (check) check(dialog);
    // "fileNameEdit" is the object name inside Qt's own widget dialog; a native platform dialog
    // has no such child, so the dialog must be the Qt one.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // QFileDialog makes accept() protected, while QDialog's is public. Calling through the base
    // compiles, and virtual dispatch still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
  });
}

// Matches the caption exactly, mnemonic ampersand included ("&File"), and returns the first hit.
// Items inside submenus are not searched. The window must have a menu bar.
QAction* MenuAction(QWidget* window, const QString& item, const QString& menu) {
  for (QAction* top : window->findChild<QMenuBar*>()->actions())
    if (top->menu() && (menu.isEmpty() || top->text() == menu))
      for (QAction* action : top->menu()->actions())
        if (action->text() == item) return action;
  return nullptr;
}

void TypeKeys(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(widget, ch.toLatin1());
    } else {
      // The char overload of keyClick covers ASCII; beyond it there is no matching key code, so
      // the character travels as the event's text with an unknown key.
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// grab() renders the widgets afresh, so a missed repaint does not show here; ShownColour is the
// one that reveals it.
QImage Screenshot(QWidget* window, const QString& name) {
  QImage image = window->grab().toImage();
  QDir().mkpath(QStringLiteral(WRIGHT_SCREENSHOT_DIR));
  image.save(QStringLiteral(WRIGHT_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
  return image;
}

QColor ShownColour(QWidget* widget, QPoint at) {
  QWidget* window = widget->window();
  const QPoint inWindow = widget->mapTo(window, at);
  // A raster backing store paints into an image of the window's device
  // pixels; a screen grab on the offscreen platform stops at the window's
  // size in its own units.
  QBackingStore* store = window->backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (device && device->devType() == QInternal::Image) {
    // The cast is valid because the device type was just checked. Positions are scaled to device
    // pixels: at a ratio of 2, window point (10, 5) reads pixel (20, 10).
    const auto* image = static_cast<const QImage*>(device);
    return image->pixelColor((QPointF(inWindow) * image->devicePixelRatio()).toPoint());
  }
  const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
  return shown.pixelColor((QPointF(inWindow) * shown.devicePixelRatio()).toPoint());
}

// Compares whole QRgb values, so two pixels that differ just in alpha count as two colours.
int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Checks combos, lists, line edits and group box captions in turn, skipping widgets that would
// stay hidden if the window were shown.
std::vector<std::string> ClippedTexts(QWidget* window) {
  std::vector<std::string> clipped;
  auto note = [&clipped](const QWidget* widget, const QString& text) {
    clipped.push_back((widget->objectName() + ": " + text).toStdString());
  };
  for (QComboBox* combo : window->findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(window)) continue;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // The usable width is this field less 2 pixels, and less the icon width plus 4 when the first
    // entry has an icon. A field of 80 with 16-pixel icons leaves 80 - 2 - 20 = 58, so an entry
    // needing 60 is reported.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn a pixel inside the field on either side.
    const int room =
        field.width() - 2 - (combo->itemIcon(0).isNull() ? 0 : combo->iconSize().width() + 4);
    for (int i = 0; i < combo->count(); ++i)
      if (const int needs = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
          needs > room)
        note(combo,
             QStringLiteral("%1 (needs %2, has %3)").arg(combo->itemText(i)).arg(needs).arg(room));
  }
  for (QListWidget* list : window->findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(window)) continue;
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      // A line of nothing but blanks counts as empty, as cutting it loses nothing. Others need 4
      // spare pixels: a text 97 wide in a viewport of 100 is reported, since 101 exceeds 100.
      if (list->fontMetrics().horizontalAdvance(text.trimmed().isEmpty() ? QString() : text) + 4 >
          list->viewport()->width())
        note(list, text);
    }
  }
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (!edit->isVisibleTo(window) || edit->height() <= 0) continue;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Where the editor puts its line: centred in the room its margins leave.
    const QRect room = inside.marginsRemoved(edit->textMargins());
    const QFontMetrics metrics = edit->fontMetrics();
    // With a room starting at row 3, 14 high, and a font 12 high with ascent 10, this gives 3 +
    // (14 - 12 + 1) / 2 + 10 = 14, the halving being integer division.
    const int baseline = room.y() + (room.height() - metrics.height() + 1) / 2 + metrics.ascent();
    // The sample joins a tall ideograph with an underscore and descenders to reach both extremes.
    // Its rectangle is relative to the baseline, hence the shift.
    const QRect ink = metrics.tightBoundingRect(QString::fromUtf8("国_gy")).translated(0, baseline);
    // Glyphs one row taller than the inside of the box may touch its inner
    // bevel; none may reach the outer border or fall outside the room.
    if (ink.top() < std::max(inside.top() - 1, room.top()) ||
        ink.bottom() > std::min(inside.bottom() + 1, room.bottom()) ||
        (ink.height() <= inside.height() &&
         (ink.top() < inside.top() || ink.bottom() > inside.bottom())))
      note(edit, QStringLiteral("(glyph rows %1..%2, inside the border %3..%4)")
                     .arg(ink.top())
                     .arg(ink.bottom())
                     .arg(inside.top())
                     .arg(inside.bottom()));
  }
  for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
    if (!group->isVisibleTo(window) || group->title().isEmpty()) continue;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    // The style computes the label's rectangle from the option's text and sub-controls, so both
    // must be set before asking.
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // The caption is drawn centred in its label box.
    const QFontMetrics metrics = group->fontMetrics();
    const int baseline = label.y() + (label.height() - metrics.height()) / 2 + metrics.ascent();
    const int inkBottom = baseline + metrics.tightBoundingRect(group->title()).bottom();
    // Used for its left and right edges alone; the height of 1 has no meaning.
    const QRect caption(label.x(), label.y(), metrics.horizontalAdvance(group->title()), 1);
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Children that start level with the caption or above it are placed beside it on purpose, so
      // just those starting lower are compared.
      if (!child->isVisibleTo(window) || child->y() <= label.y()) continue;
      const bool below = child->x() < caption.right() && child->geometry().right() > caption.left();
      if (below && inkBottom >= child->y())
        note(group, QStringLiteral("%1 (caption glyphs reach row %2, %3 starts at %4)")
                        .arg(group->title())
                        .arg(inkBottom)
                        .arg(child->objectName())
                        .arg(child->y()));
    }
  }
  return clipped;
}

}  // namespace s9::gui::test
