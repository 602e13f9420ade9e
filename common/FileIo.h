#pragma once
// Every read and write of an outside file goes through here. Reads are
// bounded: they open without waiting, take only a regular file and never more
// than the caller's cap, so a pipe, a device or a huge file cannot hang or
// exhaust the program. The one safe way to write a file puts the bytes in a
// new file beside the target and renames it over the target, keeping what the
// old file was (permissions, owner, extended attributes); a file that cannot
// be replaced that way is written in place with its old bytes kept for a
// rollback.
//
// The calls take path strings and no platform types; each platform has one
// source file behind them (PosixFile.cpp here).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/Bytes.h"

namespace s9 {

enum class FileProblem {
  Other,       // the system refused; `reason` says why
  Missing,     // no such file
  Folder,      // a folder where a file was expected
  NotRegular,  // a pipe, a device, a socket
  TooLarge,    // longer than the reader's cap
  ReadFailed,  // opened, but reading failed part way
};

struct FileError {
  std::string reason;  // the system's words, e.g. "Permission denied"
  FileProblem problem = FileProblem::Other;
};

// What a file is on disk, to tell whether it changed since it was read: the
// same device and file number, size and modification time.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names now (links followed); nullopt when
// there is none.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

// True when `path` no longer names the file `read` describes: it was
// replaced, rewritten, or removed.
bool FileChangedSince(const std::string& path, const FileIdentity& read);

// A regular file opened for reading, for readers that take parts of it as
// they need them.
class ReadOnlyFile {
 public:
  // Opens without waiting and takes only a regular file.
  static std::unique_ptr<ReadOnlyFile> Open(const std::string& path, FileError* error = nullptr);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // As it was when opened.
  const FileIdentity& Identity() const { return identity_; }
  std::uint64_t Size() const { return identity_.size; }
  // Up to `count` bytes from `offset` into `out`; how many there were, or
  // nullopt when reading failed.
  std::optional<std::size_t> ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out,
                                    FileError* error = nullptr);

 private:
  ReadOnlyFile(std::intptr_t handle, FileIdentity identity)
      : handle_(handle), identity_(identity) {}
  std::intptr_t handle_;
  FileIdentity identity_;
};

// Reads a whole regular file of at most `cap` bytes into `into`, whose
// storage is reused (a reader of the same file again and again saves an
// allocation each time). A file that is not regular or is longer than `cap`
// is refused without reading it; false on failure, when what `into` holds is
// unspecified. `identity`, when given, receives what the file was as it was
// read.
bool ReadFileBoundedInto(const std::string& path, std::size_t cap, Bytes& into,
                         FileError* error = nullptr, FileIdentity* identity = nullptr);
// The same into a new buffer.
inline std::optional<Bytes> ReadFileBounded(const std::string& path, std::size_t cap,
                                            FileError* error = nullptr,
                                            FileIdentity* identity = nullptr) {
  Bytes bytes;
  if (!ReadFileBoundedInto(path, cap, bytes, error, identity)) return std::nullopt;
  return bytes;
}

// For tools and tests: the same with a cap no file of this program reaches.
inline constexpr std::size_t kToolReadCap = std::size_t{256} << 20;
inline std::optional<Bytes> ReadWholeFile(const std::string& path, FileError* error = nullptr) {
  return ReadFileBounded(path, kToolReadCap, error);
}

// Writes `bytes` safely to `path`; returns the failure, or nullopt on
// success. `written`, when given, receives the identity of the file written.
std::optional<FileError> WriteFileSafely(const std::string& path, ConstByteSpan bytes,
                                         FileIdentity* written = nullptr);

}  // namespace s9
