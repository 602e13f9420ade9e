#include "scenario/document/ScenarioDocument.h"

#include <filesystem>

#include "common/Paths.h"

namespace scenwright {

std::string ScenarioDocument::FilePath() const {
  if (folder_.empty() || path_.empty()) return path_;
  return s9::Utf8FromPath(s9::PathFromUtf8(folder_) / s9::PathFromUtf8(path_));
}

void ScenarioDocument::SetOpenedPath(const std::string& chosen) {
  // UTF-8 both ways: a plain string would pass Windows' C library code page.
  const std::filesystem::path p = s9::PathFromUtf8(chosen);
  folder_ = s9::Utf8FromPath(p.parent_path());
  path_ = s9::Utf8FromPath(p.filename());
}

void ScenarioDocument::SetSavedPath(const std::string& chosen) {
  folder_.clear();
  path_ = chosen;
}

void ScenarioDocument::ClearPath() {
  folder_.clear();
  path_.clear();
}

void ScenarioDocument::RestorePathState(const PathState& state) {
  folder_ = state.folder;
  path_ = state.path;
}

ScenarioDocument::LoadResult ScenarioDocument::ReadScenarioFile(s9::Bytes& into,
                                                                s9::FileIdentity* identity) const {
  const std::string file = FilePath();
  if (file.empty()) {
    into.clear();
    return {LoadStatus::Missing, {}};
  }
  // Every use refuses a file of another size, so nothing longer than a
  // scenario is read: a huge file picked by mistake reads as empty and is
  // refused by its size like any other.
  s9::FileError error;
  if (s9::ReadFileBoundedInto(file, kScenarioFileSize, into, &error, identity))
    return {LoadStatus::Loaded, {}};
  switch (error.problem) {
    case s9::FileProblem::Missing:
      into.clear();
      return {LoadStatus::Missing, {}};
    case s9::FileProblem::TooLarge:
      into.clear();
      return {LoadStatus::Loaded, {}};
    case s9::FileProblem::ReadFailed:
    case s9::FileProblem::Folder:
      // A folder opens for reading here but gives no bytes: a failed read.
      return {LoadStatus::ReadFailed, error.reason};
    case s9::FileProblem::NotRegular:
    case s9::FileProblem::Other:
      break;
  }
  // A pipe, a device, a folder, a link that loops: there but not readable.
  return {LoadStatus::CannotOpen, error.reason};
}

ScenarioDocument::LoadResult ScenarioDocument::LoadScenarioFile() {
  s9::Bytes bytes;
  s9::FileIdentity identity;
  LoadResult result = ReadScenarioFile(bytes, &identity);
  switch (result.status) {
    case LoadStatus::Loaded:
      buffer_ = std::move(bytes);
      NoteRead(identity);
      break;
    case LoadStatus::Missing:
    case LoadStatus::CannotOpen:
      buffer_.clear();
      readFrom_.reset();
      break;
    case LoadStatus::ReadFailed:
      break;
  }
  return result;
}

void ScenarioDocument::NoteRead(const s9::FileIdentity& identity) {
  readFrom_ = ReadFrom{FilePath(), identity};
}

bool ScenarioDocument::ChangedOnDisk() const {
  return readFrom_ && readFrom_->path == FilePath() &&
         s9::FileChangedSince(readFrom_->path, readFrom_->identity);
}

std::optional<s9::FileError> ScenarioDocument::WriteScenarioFile() {
  s9::FileIdentity written;
  std::optional<s9::FileError> failure = s9::WriteFileSafely(FilePath(), buffer_, &written);
  if (!failure) NoteRead(written);
  return failure;
}

}  // namespace scenwright
