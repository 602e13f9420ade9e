// Scenwright on Windows: the scenario editor's headless main window, shown by
// the Win32 renderer with the Win32 desktop services.
#include <windows.h>

#include <memory>

#include "gui/win32/Renderer.h"
#include "gui/win32/Services.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutBox.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  auto renderer = std::make_unique<s9::win32gui::Renderer>();
  s9::win32gui::Services services(*renderer);
  services.SetApplicationTitle(scenwright::kApplicationTitle);
  // The open dialog starts in the folder the program runs in, where the
  // sample files are.
  services.SetDefaultFolder(services.CurrentFolder());

  auto form = std::make_unique<scenwright::TForm1>(services);
  renderer->Window(*form);
  // The about box is built once the main window has painted.
  renderer->WindowLater(form->AboutBox());
  // The program ends with its main window (Exit, the close box, a failed
  // size check on open).
  form->Show();
  renderer->Flush();
  s9::win32gui::RunMessagesUntil(*renderer, [&form] { return form->Closed(); });
  renderer.reset();
  form.reset();
  return 0;
}
