// The yardstick for the editors' start: the least a Qt Widgets program does
// to show one window with a line of text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(640, 480);
  QLabel label(QStringLiteral("One window"), &window);
  label.move(20, 20);
  window.show();
  return QApplication::exec();
}
