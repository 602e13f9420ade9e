#include "tests/gui/GuiTesting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <memory>

namespace s9::gui::test {

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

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

void WhenModalOpens(std::function<void(QWidget*)> handle) {
  // The application owns the timer, so one still waiting when the test
  // program ends is released with it rather than leaked.
  auto* timer = new QTimer(qApp);
  struct Answered {
    bool once = false;
    QPointer<QWidget> modal;
    QElapsedTimer clock;
  };
  auto answered = std::make_shared<Answered>();
  answered->clock.start();
  QObject::connect(timer, &QTimer::timeout, [timer, handle, answered] {
    QWidget* modal = QApplication::activeModalWidget();
    bool done = answered->once &&
                (!answered->modal || !answered->modal->isVisible() || modal != answered->modal);
    if (!done && modal && modal->isVisible()) {
      // A dialog may refuse an answer given while it is still loading (a
      // file dialog reading its folder), so the answer is repeated until the
      // dialog has gone.
      answered->once = true;
      answered->modal = modal;
      handle(modal);
      // Answered at once (the usual case): the same window opening again
      // later is another question.
      if (answered->modal && answered->modal->isVisible()) return;
      done = true;
    }
    if (done || answered->clock.elapsed() > 5000) {
      if (!done) ADD_FAILURE() << "no modal window opened";
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(50);
}

void WhenFileDialogOpens(const QString& path, std::function<void(QFileDialog*)> check) {
  WhenModalOpens([path, check = std::move(check)](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (check) check(dialog);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    static_cast<QDialog*>(dialog)->accept();
  });
}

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
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

QImage Screenshot(QWidget* window, const QString& name) {
  QImage image = window->grab().toImage();
  QDir().mkpath(QStringLiteral(WRIGHT_SCREENSHOT_DIR));
  image.save(QStringLiteral(WRIGHT_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
  return image;
}

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

}  // namespace s9::gui::test
