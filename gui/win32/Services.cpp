/*
 * Carries out desktop requests with native dialogs and system calls. Those that open a dialog
 * flush the renderer first, so pending changes are applied before the user sees it, and take the
 * active window as owner. A headless dialog has no native loop, so RunModal disables the owner and
 * pumps messages through RunMessagesUntil until the dialog stops running.
 */
#include "gui/win32/Services.h"

#include <windows.h>
// (after windows.h, which they need)
#include <commdlg.h>
#include <shlobj.h>

#include <functional>

#include "common/ui/Form.h"
#include "common/win32/WideText.h"
#include "gui/win32/FirstPaint.h"
#include "gui/win32/Renderer.h"

// The interface's own name, not the system's macro for MessageBoxW.
#undef MessageBox

namespace s9::win32gui {
namespace {

// GetActiveWindow knows only the calling thread's windows. The fallback can be null too, so
// RunModal tests the result.
HWND ActiveOwner() {
  HWND active = GetActiveWindow();
  return active ? active : GetForegroundWindow();
}

// "Label (*.ext)|*.ext|..." as the dialog's pairs of strings ending in two NULs.
std::wstring FilterPairs(const std::string& filter) {
  std::wstring pairs = win32::Wide(filter);
  // "Maps (*.map)|*.map" becomes "Maps (*.map)", NUL, "*.map", NUL, NUL. The wstring keeps its
  // full length despite the embedded NULs.
  for (wchar_t& c : pairs)
    if (c == L'|') c = L'\0';
  pairs.push_back(L'\0');
  pairs.push_back(L'\0');
  return pairs;
}

}  // namespace

// The condition is tested between messages and GetMessageW blocks, so handling a message must be
// what makes it true. A return does not prove that it holds: WM_QUIT or an error ends the loop
// too.
void RunMessagesUntil(Renderer& renderer, const std::function<bool()>& done) {
  MSG message;
  while (!done()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // Quitting inside a modal loop: the outer loop must see it too.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    // Accelerators come first, since IsDialogMessageW would otherwise consume the key. What that
    // function handles it also dispatches, so it must not be dispatched again.
    if (renderer.TranslateAccelerators(message)) continue;
    const bool paint = message.message == WM_PAINT;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!root || !IsDialogMessageW(root, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    NoteFirstPaint(paint);
  }
}

int Services::MessageBox(const std::string& text, const std::string& caption,
                         ui::MessageButtons buttons, ui::MessageIcon icon) {
  UINT flags = MB_TASKMODAL;
  switch (buttons) {
    case ui::MessageButtons::Ok:
      flags |= MB_OK;
      break;
    case ui::MessageButtons::OkCancel:
      flags |= MB_OKCANCEL;
      break;
    case ui::MessageButtons::YesNo:
      flags |= MB_YESNO;
      break;
    case ui::MessageButtons::YesNoCancel:
      flags |= MB_YESNOCANCEL;
      break;
  }
  switch (icon) {
    case ui::MessageIcon::None:
      break;
    case ui::MessageIcon::Information:
      flags |= MB_ICONINFORMATION;
      break;
    case ui::MessageIcon::Warning:
      flags |= MB_ICONWARNING;
      break;
    case ui::MessageIcon::Error:
      flags |= MB_ICONERROR;
      break;
    case ui::MessageIcon::Question:
      flags |= MB_ICONQUESTION;
      break;
  }
  renderer_.Flush();
  // An empty caption falls back to the application's title.
  const std::string& title = caption.empty() ? applicationTitle_ : caption;
  // The result is the native button code, such as IDOK or IDYES, passed on unchanged.
  return MessageBoxW(ActiveOwner(), win32::Wide(text).c_str(), win32::Wide(title).c_str(), flags);
}

void Services::Beep() {
  MessageBeep(MB_OK);
}

std::optional<std::string> Services::OpenFileDialog(const ui::FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<std::string> Services::SaveFileDialog(const ui::FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

// Cancelling and a failed dialog both give nullopt. The strings are locals because the structure
// only points at them, so they must live until the call returns.
std::optional<std::string> Services::RunFileDialog(const ui::FileDialogRequest& request,
                                                   bool save) {
  renderer_.Flush();
  const std::wstring filter = FilterPairs(request.filter);
  const std::wstring folder =
      win32::ShownPath(request.initialFolder.empty() ? defaultFolder_ : request.initialFolder);
  const std::wstring title = win32::Wide(request.title);
  const std::wstring extension = win32::Wide(request.defaultExtension);
  std::wstring file = win32::ShownPath(request.initialName);
  // One buffer carries the suggested name in and the chosen path out. A name of 9 characters gives
  // 32768 places, one of 40000 gives 40001, so there is room for the closing NUL.
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = ActiveOwner();
  dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 (save ? (request.overwritePrompt ? OFN_OVERWRITEPROMPT : 0) : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  // c_str() makes the conversion stop at the first NUL, leaving out the unused rest of the buffer.
  return win32::Narrow(file.c_str());
}

std::optional<std::string> Services::BrowseFolder(const std::string& prompt) {
  renderer_.Flush();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring title = win32::Wide(prompt);
  BROWSEINFOW browse{};
  browse.hwndOwner = ActiveOwner();
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  LPITEMIDLIST chosen = SHBrowseForFolderW(&browse);
  if (!chosen) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  const bool ok = SHGetPathFromIDListW(chosen, path);
  // The caller owns the item list, so it is freed before the result is tested, on both paths.
  CoTaskMemFree(chosen);
  if (!ok) return std::nullopt;
  return win32::Narrow(path);
}

int Services::RunModal(ui::Dialog& dialog) {
  // Read before the dialog's window is built, so that the new window cannot be taken for its own
  // owner. If the dialog was already active, the two are equal and disabling it would lock the
  // user out.
  HWND owner = ActiveOwner();
  HWND window = renderer_.Window(dialog);
  if (owner && owner != window) {
    // On a top-level window this sets the owner, not a parent, which keeps the dialog above it.
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    RECT o{}, d{};
    GetWindowRect(owner, &o);
    GetWindowRect(window, &d);
    // Centres the dialog on its owner: an owner 800 wide at 100 and a dialog 300 wide give 100 +
    // 250 = 350.
    SetWindowPos(window, nullptr, o.left + ((o.right - o.left) - (d.right - d.left)) / 2,
                 o.top + ((o.bottom - o.top) - (d.bottom - d.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EnableWindow(owner, FALSE);
  }
  dialog.BeginModal();
  renderer_.Flush();
  ShowWindow(window, SW_SHOW);
  RunMessagesUntil(renderer_, [&dialog] { return !dialog.Running(); });
  if (owner && owner != window) {
    // Enabled before it is activated, as a disabled window cannot take input.
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  renderer_.Flush();
  return dialog.Result();
}

void Services::SetBusy(bool busy) {
  static HCURSOR previous = nullptr;
  if (busy) {
    // Calls nest: only the first saves the cursor and only the last matching one restores it.
    // After two calls with true, the first false leaves the hourglass; a surplus false is ignored.
    if (busy_++ == 0) previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else if (busy_ > 0 && --busy_ == 0) {
    SetCursor(previous ? previous : LoadCursorW(nullptr, IDC_ARROW));
  }
}

std::string Services::TimeOfDay() {
  // Zeroed, so a failed call gives an empty string.
  wchar_t text[64] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text, 64);
  return win32::Narrow(text);
}

std::string Services::CurrentFolder() {
  wchar_t path[MAX_PATH * 4] = {};
  GetCurrentDirectoryW(MAX_PATH * 4, path);
  return win32::Narrow(path);
}

}  // namespace s9::win32gui
