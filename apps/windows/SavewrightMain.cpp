// Savewright on Windows: the save editor's headless main window, shown by the
// Win32 renderer with the Win32 desktop services.
#include <windows.h>

#include <memory>

#include "gui/win32/Keys.h"
#include "gui/win32/Renderer.h"
#include "gui/win32/Services.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainMenuLayout.h"
#include "save/shell/ShellTexts.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  auto renderer = std::make_unique<s9::win32gui::Renderer>();
  s9::win32gui::Services services(*renderer);
  services.SetApplicationTitle(savewright::kTitleText);
  // Without a save folder in the settings the open dialog starts in the
  // folder the program runs in, where the sample files are.
  services.SetDefaultFolder(services.CurrentFolder());

  std::unique_ptr<savewright::MainWindow> program = savewright::CreateSavewright(services);
  s9::ui::Form& form = program->Window();
  HWND window = renderer->Window(form);
  // Default horizontal position, vertical position 0.
  RECT work{}, frame{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(window, &frame);
  SetWindowPos(window, nullptr, (work.left + work.right - (frame.right - frame.left)) / 2, work.top,
               0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Accelerator table 109: each key issues its command to the window.
  renderer->OtherCommand = [&program](int command) { program->Command(command); };
  for (const savewright::Accelerator& accelerator : savewright::kAccelerators) {
    BYTE flags;
    WORD key;
    if (s9::win32gui::ParseKeys(accelerator.keys, flags, key))
      renderer->AddAccelerator(window, flags, key, accelerator.command);
  }
  // The program ends when its main window is destroyed (exit, close box).
  form.Show();
  renderer->Flush();
  s9::win32gui::RunMessagesUntil(*renderer, [&program] { return program->Ended(); });
  renderer.reset();
  program.reset();
  return 0;
}
