/*
 * Brings a file path from the command line or from a drop to the program's open callback. Both
 * routes turn the name into file system bytes with FilePath and call the callback from a
 * zero-length timer, so it runs from the event loop and not inside the caller. ReadCommandLine
 * only parses and prints; its caller acts on the exit code and passes the file on.
 */
#include "gui/FileStart.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace s9::gui {
namespace {

// A file name as the file system spells it.
std::string FilePath(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

// The one local file a drag carries; empty for anything else (text, several
// files, a remote address), which the window then refuses.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

class DropFilter : public QObject {
 public:
  // The window is the filter's parent and deletes it, so whatever `open` refers to must last as
  // long as the window.
  DropFilter(QWidget* window, OpenFile open) : QObject(window), open_(std::move(open)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // Drag enter and move events both derive from QDropEvent, so one cast serves the two.
        auto* drag = static_cast<QDropEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty()) {
          drag->ignore();
        } else {
          // Copy is set whatever the source proposes, so a source offering a move isn't told that
          // its file was moved.
          drag->setDropAction(Qt::CopyAction);
          drag->accept();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DraggedFile(drop->mimeData());
        if (file.isEmpty()) {
          drop->ignore();
          return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // `this` as the timer's context drops the call if the window is destroyed first. The path
        // is captured by value because the event's data may be gone by then.
        QTimer::singleShot(0, this, [this, path = FilePath(file)] { open_(path); });
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  OpenFile open_;
};

}  // namespace

StartArguments ReadCommandLine(const QStringList& arguments, const std::string& version) {
  std::vector<std::string> words;
  // Word 0 is the program's own name.
  for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(FilePath(arguments[i]));
  const std::string program =
      arguments.isEmpty() ? std::string() : QFileInfo(arguments.front()).fileName().toStdString();
  StartArguments start = ParseStartArguments(program, version, words);
  if (start.exitCode) std::fputs(start.message.c_str(), *start.exitCode == 0 ? stdout : stderr);
  return start;
}

void OpenWhenRunning(const std::optional<std::string>& file, OpenFile open) {
  if (file) QTimer::singleShot(0, [open = std::move(open), path = *file] { open(path); });
}

void AcceptFileDrops(QWidget* window, OpenFile open) {
  window->setAcceptDrops(true);
  window->installEventFilter(new DropFilter(window, std::move(open)));
}

}  // namespace s9::gui
