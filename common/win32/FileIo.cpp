#include "common/FileIo.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "common/win32/WideText.h"

namespace s9 {
namespace {

FileError LastError() {
  return FileError{win32::ErrorText(GetLastError())};
}

// Windows says "path not found" where a folder of the path is a file; POSIX
// says "Not a directory", which tells the person more.
FileError PathError(const std::wstring& path, DWORD code) {
  if (code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) {
    for (std::size_t cut = path.find_last_of(L'\\'); cut != std::wstring::npos && cut > 0;
         cut = path.find_last_of(L'\\', cut - 1)) {
      const DWORD attributes = GetFileAttributesW(path.substr(0, cut).c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) continue;
      if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return FileError{"Not a directory"};
      break;
    }
  }
  return FileError{win32::ErrorText(code)};
}

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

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
  static constexpr wchar_t kDigits[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::wstring name = path + L".tmp-";
  for (int i = 0; i < 6; ++i) name += kDigits[random() % 36];
  return name;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path, FileError* error) {
  return ReadFileUpTo(path, SIZE_MAX, error);
}

std::optional<Bytes> ReadFileUpTo(const std::string& path, std::size_t limit, FileError* error) {
  const std::wstring wide = win32::WidePath(path);
  // Others may go on reading and writing the file, as they may on POSIX.
  Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) {
    const DWORD code = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (error)
      *error = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? FileError{win32::ErrorText(ERROR_DIRECTORY)}
                   : PathError(wide, code);
    return std::nullopt;
  }
  Bytes bytes;
  LARGE_INTEGER size{};
  if (GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size))
    bytes.reserve(std::min(static_cast<std::size_t>(size.QuadPart), limit));
  std::uint8_t chunk[65536];
  while (bytes.size() < limit) {
    DWORD wanted = static_cast<DWORD>(std::min(sizeof chunk, limit - bytes.size()));
    DWORD got = 0;
    if (!ReadFile(file.get(), chunk, wanted, &got, nullptr)) {
      if (error) *error = LastError();
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

std::optional<FileError> WriteFileSafely(const std::string& requested, ConstByteSpan bytes) {
  const std::wstring path = win32::WidePath(requested);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
      return FileError{"not a regular file"};
    // A read-only target stays protected, as an in-place write would find it.
    if (attributes & FILE_ATTRIBUTE_READONLY)
      return FileError{win32::ErrorText(ERROR_ACCESS_DENIED)};
  }
  std::wstring temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = TempNameBeside(path);
    h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
      return PathError(path, GetLastError());
  }
  if (h == INVALID_HANDLE_VALUE) return LastError();
  Handle file(h);
  bool ok = WriteAll(file.get(), bytes.data(), bytes.size()) && FlushFileBuffers(file.get());
  FileError failure = ok ? FileError{} : LastError();
  if (!file.Close() && ok) {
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
  return std::nullopt;
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(win32::WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
    return std::nullopt;
  return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace s9
