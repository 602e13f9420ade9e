// The file layer on Windows: wide-character paths (in their long form where
// they pass MAX_PATH), bounded reads of regular
// files only, and the safe save by replacement (ReplaceFileW, or a
// write-through MoveFileExW where there is nothing to replace); a file with
// several names is written in place, with its old bytes kept for a rollback.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "common/FileIo.h"
#include "common/win32/TempNames.h"
#include "common/win32/WideText.h"

namespace s9 {
namespace {

void Report(FileError* error, FileError what) {
  if (error) *error = std::move(what);
}

// Windows says "path not found" where a folder of the path is a file; POSIX
// says "Not a directory", which tells the person more.
FileError PathError(const std::wstring& path, DWORD code) {
  if (code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) {
    for (std::size_t cut = path.find_last_of(L'\\'); cut != std::wstring::npos && cut > 0;
         cut = path.find_last_of(L'\\', cut - 1)) {
      const DWORD attributes = GetFileAttributesW(path.substr(0, cut).c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) continue;
      if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileError{"Not a directory", FileProblem::Missing};
      break;
    }
  }
  FileError error{win32::ErrorText(code), FileProblem::Other};
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME)
    error.problem = FileProblem::Missing;
  return error;
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileIdentity identity;
  identity.device = info.dwVolumeSerialNumber;
  identity.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  identity.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
      info.ftLastWriteTime.dwLowDateTime;
  identity.modifiedNs = static_cast<std::int64_t>(ticks) * 100;
  return identity;
}

// Opens a regular file for reading (others may go on reading and writing
// it); INVALID_HANDLE_VALUE with the reason otherwise.
HANDLE OpenRegular(const std::string& path, FileIdentity& identity, FileError* error) {
  const std::wstring wide = win32::WidePath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Report(error, FileError{win32::ErrorText(ERROR_DIRECTORY), FileProblem::Folder});
    return INVALID_HANDLE_VALUE;
  }
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Report(error, PathError(wide, GetLastError()));
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)) {
    CloseHandle(file);
    Report(error, FileError{"not a regular file", FileProblem::NotRegular});
    return INVALID_HANDLE_VALUE;
  }
  identity = IdentityOf(info);
  return file;
}

std::optional<std::size_t> ReadFrom(HANDLE file, std::uint64_t offset, std::size_t count,
                                    std::uint8_t* out, FileError* error) {
  std::size_t got = 0;
  while (got < count) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + got);
    at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 20));
    DWORD n = 0;
    if (!ReadFile(file, out + got, chunk, &n, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      Report(error, FileError{win32::ErrorText(GetLastError()), FileProblem::ReadFailed});
      return std::nullopt;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

bool WriteAll(HANDLE h, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, data, chunk, &written, nullptr)) return false;
    data += written;
    size -= written;
  }
  return true;
}

std::wstring TempNameBeside(const std::wstring& path) {
  static std::mt19937 random(std::random_device{}() ^ GetCurrentProcessId());
  std::wstring name = win32::TempPrefix(path);
  for (std::size_t i = 0; i < win32::kTempSuffix; ++i)
    name += win32::kTempLetters[random() % win32::kTempLetters.size()];
  return name;
}

// Removes what a killed save of the same target left beside it: only plain
// files with exactly this target's temporary name. A save still running in
// another program holds its file open without sharing, so it stays.
void RemoveStaleTemps(const std::wstring& prefix) {
  const std::size_t cut = prefix.find_last_of(L'\\');
  const std::wstring folder = cut == std::wstring::npos ? L"" : prefix.substr(0, cut + 1);
  const std::wstring_view prefixName = std::wstring_view(prefix).substr(folder.size());
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> stale;
  do {
    if (found.dwFileAttributes &
        (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
      continue;
    if (win32::IsTempName(found.cFileName, prefixName)) stale.push_back(folder + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  for (const std::wstring& path : stale) DeleteFileW(path.c_str());
}

// Whether the file can be replaced now: another program may hold it open
// without letting others write or remove it. Asked first, because a
// ReplaceFileW that fails for that may leave a file of its own beside it.
std::optional<FileError> ReplaceableNow(const std::wstring& path) {
  HANDLE probe = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE)
    return FileError{win32::ErrorText(GetLastError()), FileProblem::Other};
  CloseHandle(probe);
  return std::nullopt;
}

FileError LastError() {
  return FileError{win32::ErrorText(GetLastError()), FileProblem::Other};
}

// How many names (hard links) the file has; 1 where that cannot be told.
DWORD LinkCount(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  return ok ? info.nNumberOfLinks : 1;
}

bool Rewrite(HANDLE file, ConstByteSpan bytes) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) &&
         WriteAll(file, bytes.data(), bytes.size()) && SetEndOfFile(file) && FlushFileBuffers(file);
}

// A file with more than one name is written in place, so that every name
// sees the new bytes (a replacement would give only this name a new file).
// The old bytes are kept, and put back when the write stops part way.
std::optional<FileError> WriteInPlace(const std::wstring& path, ConstByteSpan bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError(path, GetLastError());
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
    const FileError failure = LastError();
    CloseHandle(file);
    return failure;
  }
  Bytes old(static_cast<std::size_t>(size.QuadPart));
  FileError readError;
  const std::optional<std::size_t> got = ReadFrom(file, 0, old.size(), old.data(), &readError);
  if (!got || *got != old.size()) {
    CloseHandle(file);
    return got ? FileError{"the file changed while it was read", FileProblem::ReadFailed}
               : readError;
  }
  std::optional<FileError> failure;
  if (!Rewrite(file, bytes)) {
    failure = LastError();
    Rewrite(file, old);
  }
  if (!CloseHandle(file) && !failure) failure = LastError();
  return failure;
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  HANDLE file = CreateFileW(win32::WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return IdentityOf(info);
}

bool FileChangedSince(const std::string& path, const FileIdentity& read) {
  std::optional<FileIdentity> now = IdentifyFile(path);
  return !now || *now != read;
}

std::unique_ptr<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path, FileError* error) {
  FileIdentity identity;
  HANDLE file = OpenRegular(path, identity, error);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::unique_ptr<ReadOnlyFile>(
      new ReadOnlyFile(reinterpret_cast<std::intptr_t>(file), identity));
}

ReadOnlyFile::~ReadOnlyFile() {
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::optional<std::size_t> ReadOnlyFile::ReadAt(std::uint64_t offset, std::size_t count,
                                                std::uint8_t* out, FileError* error) {
  return ReadFrom(reinterpret_cast<HANDLE>(handle_), offset, count, out, error);
}

bool ReadFileBoundedInto(const std::string& path, std::size_t cap, Bytes& bytes, FileError* error,
                         FileIdentity* identity) {
  FileIdentity read;
  HANDLE file = OpenRegular(path, read, error);
  if (file == INVALID_HANDLE_VALUE) return false;
  const FileError tooLarge{"the file is larger than " + std::to_string(cap) + " bytes",
                           FileProblem::TooLarge};
  if (read.size > cap) {
    CloseHandle(file);
    Report(error, tooLarge);
    return false;
  }
  // One byte more than the cap is asked for, to see a file that grew.
  bytes.resize(static_cast<std::size_t>(read.size) + 1);
  std::optional<std::size_t> got = ReadFrom(file, 0, bytes.size(), bytes.data(), error);
  CloseHandle(file);
  if (!got) return false;
  if (*got > cap) {
    Report(error, tooLarge);
    return false;
  }
  bytes.resize(*got);
  if (identity) *identity = read;
  return true;
}

std::optional<FileError> WriteFileSafely(const std::string& requested, ConstByteSpan bytes,
                                         FileIdentity* written) {
  const std::wstring path = win32::WidePath(requested);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
      return FileError{"not a regular file", FileProblem::Folder};
    if (attributes & FILE_ATTRIBUTE_DEVICE)
      return FileError{"not a regular file", FileProblem::NotRegular};
    // A read-only target stays protected, as an in-place write would find it.
    if (attributes & FILE_ATTRIBUTE_READONLY)
      return FileError{win32::ErrorText(ERROR_ACCESS_DENIED), FileProblem::Other};
  }
  if (exists) {
    if (std::optional<FileError> busy = ReplaceableNow(path)) return busy;
    if (LinkCount(path) > 1) {
      if (std::optional<FileError> failure = WriteInPlace(path, bytes)) return failure;
      if (written) {
        if (std::optional<FileIdentity> now = IdentifyFile(requested)) *written = *now;
      }
      return std::nullopt;
    }
  }
  // The names made from a path near the limit may pass it: each goes in
  // its long form where it does.
  RemoveStaleTemps(win32::ApiPath(win32::TempPrefix(path)));
  std::wstring temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = win32::ApiPath(TempNameBeside(path));
    h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    const DWORD code = GetLastError();
    if (h == INVALID_HANDLE_VALUE && code != ERROR_FILE_EXISTS) return PathError(path, code);
  }
  if (h == INVALID_HANDLE_VALUE) return LastError();
  bool ok = WriteAll(h, bytes.data(), bytes.size()) && FlushFileBuffers(h);
  FileError failure = ok ? FileError{} : LastError();
  if (!CloseHandle(h) && ok) {
    ok = false;
    failure = LastError();
  }
  if (ok && exists) {
    // ReplaceFileW keeps the old file's attributes, security and streams on
    // the new one; where the volume cannot, a write-through rename still
    // replaces the file whole.
    if (!ReplaceFileW(path.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr) &&
        !MoveFileExW(temp.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      ok = false;
      failure = LastError();
    }
  } else if (ok && !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    failure = LastError();
  }
  if (!ok) {
    DeleteFileW(temp.c_str());
    return failure;
  }
  // The file keeps its marks (hidden, system, archive, not indexed) even
  // where the replacement took the new file's.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (exists) {
    const DWORD now = GetFileAttributesW(path.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKept) != (attributes & kKept)) {
      DWORD wanted = (now & ~kKept) | (attributes & kKept);
      if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
      SetFileAttributesW(path.c_str(), wanted);
    }
  }
  if (written) {
    if (std::optional<FileIdentity> now = IdentifyFile(requested)) *written = *now;
  }
  return std::nullopt;
}

}  // namespace s9
