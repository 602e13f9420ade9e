#include "common/SaveBackups.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/Paths.h"
#include "common/UserFolders.h"

namespace s9 {
namespace fs = std::filesystem;
namespace {

// One name for a file however it is named (relative, through a link).
std::string Canonical(const std::string& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(PathFromUtf8(path), error), error);
  return error ? path : Utf8FromPath(full);
}

std::string Hex64(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Writes the backup at `target` with the old file's permissions, so it is
// no more readable than the file; the owner may always replace it.
std::optional<FileError> WriteBackup(const std::string& target, const Bytes& bytes,
                                     fs::perms perms) {
  if (auto failure = WriteFileSafely(target, bytes)) return failure;
  std::error_code ignored;
  fs::permissions(PathFromUtf8(target), perms | fs::perms::owner_read | fs::perms::owner_write,
                  ignored);
  return std::nullopt;
}

}  // namespace

std::string DefaultBackupFolder() {
  const std::string state = UserStateFolder();
  return state.empty() ? state : Utf8FromPath(PathFromUtf8(state) / "backups");
}

std::string BackupNameInFolder(const std::string& path) {
  std::string name = Canonical(path);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':') c = '%';
  name += ".bak";
  // Folder names longer than a file name may be: the name and a hash of the path.
  constexpr std::size_t kLongestName = 200;
  if (name.size() > kLongestName) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    name = Utf8FromPath(PathFromUtf8(path).filename()).substr(0, 100) + "-" + Hex64(hash) + ".bak";
  }
  return name;
}

SaveBackups::SaveBackups(std::string backupFolder) : backupFolder_(std::move(backupFolder)) {}

std::optional<FileError> SaveBackups::BeforeSave(const std::string& path) {
  if (saved_.count(Canonical(path))) return std::nullopt;
  // Only a file the save will replace has old contents to keep; for anything
  // else (no file yet, a folder in the way) the save speaks for itself. The
  // file layer tells, as it reads: it takes every path the save takes (on
  // Windows those past MAX_PATH too, which std::filesystem's calls refuse).
  // The old file is copied through memory; a huge file picked by mistake as
  // the target of a save is refused rather than taken in whole.
  FileError readError;
  const std::optional<Bytes> old = ReadFileBounded(path, kLargestBackup, &readError);
  if (!old) {
    switch (readError.problem) {
      case FileProblem::Missing:
      case FileProblem::Folder:
      case FileProblem::NotRegular:
        return std::nullopt;
      case FileProblem::TooLarge: {
        const std::optional<FileIdentity> file = IdentifyFile(path);
        return FileError{"the old file is too large to back up" +
                         (file ? " (" + std::to_string(file->size) + " bytes)" : std::string())};
      }
      default:
        return FileError{"the old file cannot be read (" + readError.reason + ")"};
    }
  }
  // The backup is no more readable than the file (where that can be told).
  std::error_code error;
  const fs::file_status status = fs::status(PathFromUtf8(path), error);
  const fs::perms perms =
      error ? fs::perms::owner_read | fs::perms::owner_write : status.permissions();

  const std::string beside = path + ".bak";
  const std::optional<FileError> besideFailure = WriteBackup(beside, *old, perms);
  if (!besideFailure) {
    lastBackup_ = beside;
    return std::nullopt;
  }
  std::string why = beside + ": " + besideFailure->reason;
  if (!backupFolder_) backupFolder_ = DefaultBackupFolder();
  if (backupFolder_->empty())
    return FileError{why + "; no backup folder (" + NoUserStateFolderReason() + ")"};
  // The backup folder holds copies of the user's files: for the user alone.
  const fs::path folder = PathFromUtf8(*backupFolder_);
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  const std::string inFolder = Utf8FromPath(folder / PathFromUtf8(BackupNameInFolder(path)));
  const std::optional<FileError> folderFailure = WriteBackup(inFolder, *old, perms);
  if (folderFailure) return FileError{why + "; " + inFolder + ": " + folderFailure->reason};
  lastBackup_ = inFolder;
  return std::nullopt;
}

void SaveBackups::Saved(const std::string& path) {
  saved_.insert(Canonical(path));
}

std::optional<FileError> SaveBackups::SaveWithBackup(const std::string& path, ConstByteSpan bytes) {
  if (auto failure = BeforeSave(path)) return failure;
  if (auto failure = WriteFileSafely(path, bytes)) return failure;
  Saved(path);
  return std::nullopt;
}

}  // namespace s9
