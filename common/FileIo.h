#pragma once
// Whole-file reads and the one safe way to write a file: the bytes go to a new
// file beside the target, which then replaces the target, so a failed or
// interrupted write leaves the old file whole.
#include <optional>
#include <string>

#include "common/Bytes.h"

namespace s9 {

struct FileError {
  std::string reason;  // the system's words, e.g. "Permission denied"
};

// Reads the whole file; nullopt with the reason in `error` when it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::string& path, FileError* error = nullptr);

// The same, but stops after `limit` bytes: for readers that refuse any file
// longer than that, so a huge file is never taken into memory.
std::optional<Bytes> ReadFileUpTo(const std::string& path, std::size_t limit,
                                  FileError* error = nullptr);

// Writes `bytes` safely to `path`; returns the failure, or nullopt on success.
std::optional<FileError> WriteFileSafely(const std::string& path, ConstByteSpan bytes);

// Size of a file in bytes, or nullopt when it does not exist or cannot be read.
std::optional<std::uintmax_t> FileSize(const std::string& path);

}  // namespace s9
