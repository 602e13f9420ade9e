#pragma once
// Where the programs keep a user's own state (the backup folder), as each
// platform names it; one source file per platform behind it.
#include <string>

namespace s9 {

// POSIX: $XDG_STATE_HOME/wright, else $HOME/.local/state/wright.
// Windows: the user's local application data folder, then wright.
// Empty when the system names no such folder.
std::string UserStateFolder();

// What to tell a person when UserStateFolder() is empty.
const char* NoUserStateFolderReason();

}  // namespace s9
