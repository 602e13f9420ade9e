// Preloaded (LD_PRELOAD) into a Qt program by the first-paint benchmark, so
// the programs themselves carry no measuring code. As the application object
// is built it installs an event filter; when the first paint event reaches a
// widget of a shown window, the probe waits for that paint pass to finish,
// writes the CLOCK_MONOTONIC time to the descriptor named by
// WRIGHT_FIRST_PAINT_FD and ends the process at once.
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || seen_) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->window()->isVisible()) return false;
    seen_ = true;
    // Queued: runs once the whole window's paint pass has returned.
    QMetaObject::invokeMethod(this, &FirstPaintProbe::Report, Qt::QueuedConnection);
    return false;
  }

 private:
  void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* fd = std::getenv("WRIGHT_FIRST_PAINT_FD")) {
      char line[64];
      const int n = std::snprintf(line, sizeof line, "%lld.%09ld\n",
                                  static_cast<long long>(now.tv_sec), now.tv_nsec);
      if (write(std::atoi(fd), line, n) != n) _exit(3);
    }
    _exit(0);
  }

  bool seen_ = false;
};

void InstallProbe() {
  QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
