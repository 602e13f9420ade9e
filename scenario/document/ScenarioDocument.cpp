#include "scenario/document/ScenarioDocument.h"

#include <filesystem>

#include "common/FileProbe.h"

namespace scenwright {

std::string ScenarioDocument::FilePath() const {
  if (folder_.empty() || path_.empty()) return path_;
  return (std::filesystem::path(folder_) / path_).string();
}

void ScenarioDocument::SetOpenedPath(const std::string& chosen) {
  std::filesystem::path p(chosen);
  folder_ = p.parent_path().string();
  path_ = p.filename().string();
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

ScenarioDocument::LoadResult ScenarioDocument::ReadScenarioFile(s9::Bytes& into) const {
  const std::string file = FilePath();
  const s9::PathKind kind = s9::ProbePath(file);
  if (kind == s9::PathKind::Missing) {
    into.clear();
    return {LoadStatus::Missing, {}};
  }
  // A pipe or a device would block or never end; none is a scenario.
  if (kind == s9::PathKind::Other) return {LoadStatus::CannotOpen, "not a regular file"};
  // Opening and reading fail apart because they leave the document in
  // different states.
  if (std::optional<s9::FileError> refused = s9::CheckOpensForReading(file))
    return {LoadStatus::CannotOpen, refused->reason};
  // Every use refuses a file of another size, so nothing past one byte more
  // than a scenario is read: a huge file picked by mistake would not fit in memory.
  s9::FileError error;
  std::optional<s9::Bytes> bytes = s9::ReadFileUpTo(file, kScenarioFileSize + 1, &error);
  if (!bytes) return {LoadStatus::ReadFailed, error.reason};
  into = std::move(*bytes);
  return {LoadStatus::Loaded, {}};
}

ScenarioDocument::LoadResult ScenarioDocument::LoadScenarioFile() {
  s9::Bytes bytes;
  LoadResult result = ReadScenarioFile(bytes);
  switch (result.status) {
    case LoadStatus::Loaded:
      buffer_ = std::move(bytes);
      break;
    case LoadStatus::Missing:
    case LoadStatus::CannotOpen:
      buffer_.clear();
      break;
    case LoadStatus::ReadFailed:
      break;
  }
  return result;
}

std::optional<s9::FileError> ScenarioDocument::WriteScenarioFile() const {
  return s9::WriteFileSafely(FilePath(), buffer_);
}

}  // namespace scenwright
