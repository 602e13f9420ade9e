#pragma once
// Helpers for driving rendered windows as a person would.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QFileDialog;

namespace s9::gui::test {

// Lets queued repaints and posted events run.
void Settle();

// Runs `handle` on the next modal widget that opens (a message box, a file
// dialog), once it is shown; gives up after a few seconds.
void WhenModalOpens(std::function<void(QWidget*)> handle);

// Answers the next file dialog with `path` typed into its name box and
// accepted, as a person does; `check` looks at the dialog first.
void WhenFileDialogOpens(const QString& path, std::function<void(QFileDialog*)> check = {});

// The item of `window`'s menu bar captioned `item`, in the menu captioned
// `menu` (in any menu when `menu` is empty); null when there is none.
QAction* MenuAction(QWidget* window, const QString& item, const QString& menu = {});

// Types `text` into `widget` key by key, as QTest::keyClicks does, also for
// characters beyond ASCII (one key event each, as an input method commits).
void TypeKeys(QWidget* widget, const QString& text);

// Every text of `window` that its widget cannot show whole: a combo entry
// wider than the combo's text field, a list line wider than its list, an
// edit box whose text rows do not fit above its bottom border. Each is
// described as "name: text".
std::vector<std::string> ClippedTexts(QWidget* window);

// Drags `files` over `window` and drops them there, as a file manager does;
// returns whether the window took the drop.
bool DropFiles(QWidget* window, const QStringList& files);

// Grabs `window` into <build>/screenshots/<name>.png; returns the image.
QImage Screenshot(QWidget* window, const QString& name);

// The colour the window's backing store holds at `at` inside `widget`: what
// was last painted there, not a fresh paint, in device pixels at any scale.
QColor ShownColour(QWidget* widget, QPoint at);

// How many different colours an image holds (a blank picture holds one).
int DistinctColours(const QImage& image);

// The widget of a rendered control by its name inside `window`.
template <typename W>
W* Find(QWidget* window, const std::string& name) {
  return window->findChild<W*>(QString::fromStdString(name));
}

}  // namespace s9::gui::test
