#include "fuzz/support/FuzzFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// AddressSanitizer fills the first 4 KB of every allocation by default; the
// fuzz targets allocate whole files and faces each case, and the fill took a
// fifth of the portraits target's time. It finds no fault of its own.
extern "C" const char* __asan_default_options() {
  return "max_malloc_fill_size=0";
}

namespace fuzz {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kCompareFrom = 64 << 10;

// A file the fuzz support wrote, kept open and mapped so that the next
// write of its path compares with what it holds in place.
struct KeptFile {
  std::string path;
  std::string aside;  // where RemoveFuzzFile moved it, or empty
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  std::uint8_t* map = nullptr;
  std::size_t mapped = 0;

  // The file's bytes up to `size`, of which only those within the file may
  // be read.
  const std::uint8_t* Map(std::size_t size) {
    if (size > mapped) {
      Unmap();
      const std::size_t length = (size + (1 << 20) - 1) & ~std::size_t{(1 << 20) - 1};
      void* at = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
      if (at == MAP_FAILED) Finding("cannot map the fuzz file " + path);
      map = static_cast<std::uint8_t*>(at);
      mapped = length;
    }
    return map;
  }
  void Unmap() {
    if (map) ::munmap(map, mapped);
    map = nullptr;
    mapped = 0;
  }
  // Whether `st` describes this file.
  bool Is(const struct stat& st) const { return device == st.st_dev && inode == st.st_ino; }
  void Close() {
    Unmap();
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!aside.empty()) ::unlink(aside.c_str());
    aside.clear();
  }
};

std::array<KeptFile, 8> kept;
std::size_t next = 0;  // the slot written longest ago

// The file `path` names now, opened (or made) for writing: the kept one
// while the path still names it, or else the path's file, kept in place of
// the one written longest ago.
KeptFile& Kept(const std::string& path) {
  struct stat st {};
  const bool there = ::stat(path.c_str(), &st) == 0;
  KeptFile* slot = nullptr;
  for (KeptFile& file : kept) {
    if (file.fd < 0 || file.path != path) continue;
    if (there && file.Is(st)) return file;
    // Moved aside by RemoveFuzzFile, and nothing made at the path since.
    struct stat moved {};
    if (!there && !file.aside.empty() && ::stat(file.aside.c_str(), &moved) == 0 &&
        file.Is(moved) && ::rename(file.aside.c_str(), path.c_str()) == 0) {
      file.aside.clear();
      return file;
    }
    slot = &file;
  }
  if (!slot) {
    slot = &kept[next];
    next = (next + 1) % kept.size();
  }
  slot->Close();
  slot->path = path;
  slot->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (slot->fd < 0 || ::fstat(slot->fd, &st) != 0) Finding("cannot write the fuzz file " + path);
  slot->device = st.st_dev;
  slot->inode = st.st_ino;
  return *slot;
}

void Forget(const std::string& path) {
  for (KeptFile& file : kept)
    if (file.fd >= 0 && file.path == path) file.Close();
}

void WriteAt(int fd, const std::string& path, s9::ConstByteSpan bytes, std::size_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
    if (n <= 0) Finding("cannot write the fuzz file " + path);
    done += static_cast<std::size_t>(n);
  }
}

// A small file is cheaper to write again than to compare, above all when
// the code under test replaces it case after case.
void WritePlainly(const std::string& path, s9::ConstByteSpan bytes) {
  Forget(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) Finding("cannot write the fuzz file " + path);
  WriteAt(fd, path, bytes, 0);
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
    Finding("cannot write the fuzz file " + path);
  ::close(fd);
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FuzzFolder(), ignored);
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    const std::filesystem::path path = base / ("wright-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path, error);
    if (error) {
      std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), error.message().c_str());
      std::abort();
    }
    return path.string();
  }();
  static const bool registered = std::atexit(RemoveFolder) == 0;
  (void)registered;
  return folder;
}

std::string FuzzPath(const std::string& name) {
  return FuzzFolder() + "/" + name;
}

void WriteFuzzFile(const std::string& path, s9::ConstByteSpan bytes) {
  if (bytes.size() < kCompareFrom) {
    WritePlainly(path, bytes);
    return;
  }
  KeptFile& file = Kept(path);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) Finding("cannot write the fuzz file " + path);
  const std::size_t old = static_cast<std::size_t>(st.st_size);
  const std::size_t same = std::min(old, bytes.size());
  const std::uint8_t* now = file.Map(std::max(old, bytes.size()));
  // Only the pages that differ from what the file holds are written: a
  // case mostly rewrites the last case's file with a few bytes patched.
  bool wrote = false;
  for (std::size_t at = 0; at < same;) {
    std::size_t end = std::min(same, at + kPage);
    if (std::memcmp(now + at, bytes.data() + at, end - at) == 0) {
      at = end;
      continue;
    }
    while (end < same &&
           std::memcmp(now + end, bytes.data() + end, std::min(same, end + kPage) - end) != 0)
      end = std::min(same, end + kPage);
    WriteAt(file.fd, path, bytes.subspan(at, end - at), at);
    wrote = true;
    at = end;
  }
  if (bytes.size() > old) {
    WriteAt(file.fd, path, bytes.subspan(old), old);
    wrote = true;
  } else if (bytes.size() < old) {
    if (::ftruncate(file.fd, static_cast<off_t>(bytes.size())) != 0)
      Finding("cannot write the fuzz file " + path);
    wrote = true;
  }
  // A write of the same bytes still marks the file as written.
  if (!wrote && ::futimens(file.fd, nullptr) != 0) Finding("cannot write the fuzz file " + path);
}

void RemoveFuzzFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    for (KeptFile& file : kept) {
      if (file.fd < 0 || file.path != path || !file.Is(st)) continue;
      file.aside = path + ".removed";
      if (::rename(path.c_str(), file.aside.c_str()) != 0)
        Finding("cannot remove the fuzz file " + path);
      return;
    }
  }
  Forget(path);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    Finding("cannot remove the fuzz file " + path);
}

void WriteFuzzFile(const std::string& path, const std::string& text) {
  WriteFuzzFile(path,
                s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
