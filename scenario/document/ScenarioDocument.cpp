#include "scenario/document/ScenarioDocument.h"

#include <unistd.h>

#include <filesystem>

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
  std::string file = FilePath();
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) {
    into.clear();
    return {LoadStatus::Missing, {}};
  }
  s9::FileError error;
  std::optional<s9::Bytes> bytes = s9::ReadWholeFile(file, &error);
  if (!bytes) {
    // An unreadable file and a read that broke off are told apart because
    // they leave the document in different states.
    if (::access(file.c_str(), R_OK) != 0) return {LoadStatus::CannotOpen, error.reason};
    return {LoadStatus::ReadFailed, error.reason};
  }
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
