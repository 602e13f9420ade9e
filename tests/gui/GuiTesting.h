#pragma once
// Helpers for driving rendered windows as a person would.
#include <QApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace s9::gui::test {

// Lets queued repaints and posted events run.
void Settle();

// Runs `handle` on the next modal widget that opens (a message box, a file
// dialog), once it is shown; gives up after a few seconds.
void WhenModalOpens(std::function<void(QWidget*)> handle);

// Types `text` into `widget` key by key, as QTest::keyClicks does, also for
// characters beyond ASCII (one key event each, as an input method commits).
void TypeKeys(QWidget* widget, const QString& text);

// Grabs `window` into <build>/screenshots/<name>.png; returns the image.
QImage Screenshot(QWidget* window, const QString& name);

// How many different colours an image holds (a blank picture holds one).
int DistinctColours(const QImage& image);

// The widget of a rendered control by its name inside `window`.
template <typename W>
W* Find(QWidget* window, const std::string& name) {
  return window->findChild<W*>(QString::fromStdString(name));
}

}  // namespace s9::gui::test
