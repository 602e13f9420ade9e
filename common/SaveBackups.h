#pragma once
// The old contents of a file, kept before the first save of a run replaces
// it: NAME.bak beside the file (an older backup is replaced), or, where that
// folder cannot take it, a file in the backup folder under the user's state
// folder. One backup per file per run, so it holds the file as the run found
// it, however often the run saves.
//
// Paths are strings throughout, so the one piece serves every platform and
// every program that saves the game's files.
#include <optional>
#include <set>
#include <string>

#include "common/Bytes.h"
#include "common/FileIo.h"

namespace s9 {

// The backups folder in the user's state folder (UserFolders.h): on POSIX
// $XDG_STATE_HOME/wright/backups, else $HOME/.local/state/wright/backups; on
// Windows in the local application data folder. Empty when there is none.
std::string DefaultBackupFolder();

// The name a backup of `path` takes in the backup folder: the file's whole
// path with its separators turned into "%", so files of the same name from
// different folders keep apart.
std::string BackupNameInFolder(const std::string& path);

// The largest file a backup is made of; a save over a larger file stops.
inline constexpr std::size_t kLargestBackup = std::size_t{256} << 20;

class SaveBackups {
 public:
  // Backups that cannot go beside their file go to DefaultBackupFolder(),
  // asked for only then (on Windows the shell answers, slow to load at start).
  SaveBackups() = default;
  // `backupFolder`: where backups go when a file's own folder cannot take
  // them; empty for nowhere.
  explicit SaveBackups(std::string backupFolder);

  // Before a save over `path`: when this is the run's first save over an
  // existing file there, copies the file to its backup (written safely).
  // Returns the failure, saying why, when no backup could be made; the
  // save must then not go ahead.
  std::optional<FileError> BeforeSave(const std::string& path);
  // After `path` was saved: later saves of the run make no backup of it.
  void Saved(const std::string& path);
  // BeforeSave, then WriteFileSafely, then Saved: one call for a plain save.
  std::optional<FileError> SaveWithBackup(const std::string& path, ConstByteSpan bytes);

  // Where the last backup went; empty while none was made.
  const std::string& LastBackup() const { return lastBackup_; }

 private:
  std::optional<std::string> backupFolder_;
  std::set<std::string> saved_;  // the files this run saved, by canonical path
  std::string lastBackup_;
};

}  // namespace s9
