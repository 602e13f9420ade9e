// Scenwright: the scenario editor's headless main window, shown by the Qt
// renderer with the Qt desktop services.
#include <QApplication>
#include <QDir>
#include <memory>

#include "gui/AppIcon.h"
#include "gui/FileStart.h"
#include "gui/QtServices.h"
#include "gui/QtTexts.h"
#include "gui/Renderer.h"
#include "gui/StateReport.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutBox.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Scenwright"));
  const s9::StartArguments start =
      s9::gui::ReadCommandLine(QApplication::arguments(), WRIGHT_VERSION);
  if (start.exitCode) return *start.exitCode;
  s9::gui::UseChineseQtTexts(&app);
  QApplication::setWindowIcon(s9::gui::LetterIcon(s9::gui::kScenwrightTile));

  auto renderer = std::make_unique<s9::gui::Renderer>();
  s9::gui::QtServices services(*renderer);
  services.SetApplicationTitle(QString::fromUtf8(scenwright::kApplicationTitle));
  // The open dialog starts in the folder the program runs in, where the
  // sample files are.
  services.SetDefaultFolder(QDir::currentPath());

  auto form = std::make_unique<scenwright::TForm1>(services);
  QWidget* window = renderer->Window(*form);
  renderer->Window(form->AboutBox());
  s9::gui::ReportStateOnSignal(*renderer, {form.get(), &form->AboutBox()});
  // The program ends with its main window (Exit, the close box, a failed
  // size check on open).
  const int watch = form->AddObserver([&form](s9::ui::Control& control) {
    if (!control.Destroying() && form->Closed()) QApplication::quit();
  });
  form->Show();
  // A file named on the command line or dropped on the window opens as one
  // chosen through Open does.
  const auto open = [&form](const std::string& path) { form->OpenChosen(path); };
  s9::gui::AcceptFileDrops(window, open);
  s9::gui::OpenWhenRunning(start.file, open);
  int code = QApplication::exec();
  // The form's end tells its observers too; this one must not ask it then.
  form->RemoveObserver(watch);
  renderer.reset();
  form.reset();
  return code;
}
