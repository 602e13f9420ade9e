#pragma once
// What a path names, asked before a reader commits to reading it.
#include <optional>
#include <string>

#include "common/FileIo.h"

namespace s9 {

enum class PathKind { Missing, Regular, Folder, Other };

PathKind ProbePath(const std::string& path);

// Whether the path opens for reading (a folder opens too, as on POSIX);
// the failure when it does not.
std::optional<FileError> CheckOpensForReading(const std::string& path);

}  // namespace s9
