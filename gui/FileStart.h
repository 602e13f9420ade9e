#pragma once
// The desktop's two ways into a program's open command besides its dialog: a
// file named on the command line, opened once the program runs, and a file
// dropped on the main window. Both hand the path to `open`, the program's
// own open sequence, so the checks and messages are the dialog's.
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "common/StartArguments.h"

class QWidget;

namespace s9::gui {

using OpenFile = std::function<void(const std::string& path)>;

// Reads the command line (QApplication's arguments, its own options taken
// out). When the program is to end at once (help, version, a bad command
// line) the result has the exit code, and what to say is printed already.
StartArguments ReadCommandLine(const QStringList& arguments, const std::string& version);

// Opens the file named on the command line, if any, as soon as the event
// loop runs, so its messages show over the window.
void OpenWhenRunning(const std::optional<std::string>& file, OpenFile open);

// Lets `window` take one local file dropped on it. The open runs after the
// drop has ended, so the program that dragged is not kept waiting by a
// message box.
void AcceptFileDrops(QWidget* window, OpenFile open);

}  // namespace s9::gui
