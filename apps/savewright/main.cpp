// Savewright: the save editor's headless main window, shown by the Qt
// renderer with the Qt desktop services.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <memory>

#include "gui/AppIcon.h"
#include "gui/FileStart.h"
#include "gui/QtServices.h"
#include "gui/QtTexts.h"
#include "gui/Renderer.h"
#include "gui/StateReport.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainMenuLayout.h"
#include "save/shell/ShellTexts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Savewright"));
  const s9::StartArguments start =
      s9::gui::ReadCommandLine(QApplication::arguments(), WRIGHT_VERSION);
  if (start.exitCode) return *start.exitCode;
  s9::gui::UseChineseQtTexts(&app);
  QApplication::setWindowIcon(s9::gui::LetterIcon(s9::gui::kSavewrightTile));

  auto renderer = std::make_unique<s9::gui::Renderer>();
  s9::gui::QtServices services(*renderer);
  services.SetApplicationTitle(QString::fromUtf8(savewright::kTitleText));
  // Without a save folder in the settings the open dialog starts in the
  // folder the program runs in, where the sample files are.
  services.SetDefaultFolder(QDir::currentPath());

  std::unique_ptr<savewright::MainWindow> program = savewright::CreateSavewright(services);
  s9::ui::Form& form = program->Window();
  QWidget* window = renderer->Window(form);
  s9::gui::ReportStateOnSignal(*renderer, {&form});
  // Default horizontal position, vertical position 0.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center().x() - window->width() / 2,
                 screen->availableGeometry().top());
  // Accelerator table 109: each key issues its command to the window.
  for (const savewright::Accelerator& accelerator : savewright::kAccelerators) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(accelerator.keys)), window);
    shortcut->setContext(Qt::ApplicationShortcut);
    int command = accelerator.command;
    QObject::connect(shortcut, &QShortcut::activated, window, [&program, &renderer, command] {
      program->Command(command);
      renderer->Flush();
    });
  }
  // The program ends when its main window is destroyed (exit, close box).
  const int watch = form.AddObserver([&program](s9::ui::Control& control) {
    if (!control.Destroying() && program->Ended()) QApplication::quit();
  });
  form.Show();
  // A file named on the command line or dropped on the window opens as one
  // chosen through the open command does.
  const auto open = [&program, &renderer](const std::string& path) {
    program->OpenPath(path);
    renderer->Flush();
  };
  s9::gui::AcceptFileDrops(window, open);
  s9::gui::OpenWhenRunning(start.file, open);
  int code = QApplication::exec();
  // The window's end tells its observers too; this one must not ask then.
  form.RemoveObserver(watch);
  renderer.reset();
  program.reset();
  return code;
}
