// The yardstick for the editors' start: the least a Qt Widgets program does
// to show one window with a line of text. With "--latin" the line is English;
// by default it is Chinese, as the editors' texts are, so the yardstick also
// pays for finding and loading a CJK font, which any program that shows
// Chinese text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  const bool latin = argc > 1 && std::strcmp(argv[1], "--latin") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(640, 480);
  QLabel label(latin ? QStringLiteral("One window") : QString::fromUtf8("一个窗口"), &window);
  label.move(20, 20);
  window.show();
  return QApplication::exec();
}
